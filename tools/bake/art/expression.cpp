/*
 * Evaluates the small expression language of the sources and fills the results into text. `Parser`
 * reads an expression once from left to right and computes each value as it goes, with no tree in
 * between; `rest_` is the text still to be read. Since reading and evaluating are one step, every
 * operand has to be visited even when its value no longer matters. The functions at the end decide
 * how much of a text is an expression: all of it, or only what stands in braces.
 */
#include "bake/art/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "bake/art/error.h"
#include "bake/art/functions.h"

namespace bake {
namespace {

Value truth(bool holds) {
  return Value(holds ? 1.0 : 0.0);
}

bool isWordCharacter(char character) {
  return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

bool areEqual(const Value& left, const Value& right) {
  // A number and a text are compared as texts.
  return left.isNumber() && right.isNumber() ? left.number() == right.number() : left.text() == right.text();
}

/// Evaluates while it parses, by recursive descent: one function for each level of precedence.
class Parser {
 public:
  Parser(std::string_view text, const Scope& scope) : text_(text), rest_(text), scope_(scope) {}

  Value whole() {
    Value value = choice();
    skipSpace();
    // Whatever no rule could use is an error, such as the second comparison in "a < b < c".
    if (!rest_.empty()) {
      fail(fmt::format("unexpected '{}'", rest_));
    }
    return value;
  }

 private:
  Value choice() {
    Value condition = disjunction();
    if (!take("?")) {
      return condition;
    }
    // Both branches are read and evaluated before one is chosen, so an unknown name fails even in
    // the branch not taken. Calling `choice` again lets "a ? 1 : b ? 2 : 3" chain to the right.
    const Value first = choice();
    expect(":");
    const Value second = choice();
    return condition.isTrue() ? first : second;
  }

  Value disjunction() {
    Value value = conjunction();
    while (take("or")) {
      // The right side stands first on purpose: `||` would skip it after a true left side and
      // leave its text unread.
      value = truth(conjunction().isTrue() || value.isTrue());
    }
    return value;
  }

  Value conjunction() {
    Value value = negation();
    while (take("and")) {
      // The right side comes first here too, since `&&` would skip it after a false left side.
      value = truth(negation().isTrue() && value.isTrue());
    }
    return value;
  }

  // Binds more loosely than comparisons, so "not a == b" denies the equality.
  Value negation() { return take("not") ? truth(!negation().isTrue()) : comparison(); }

  Value comparison() {
    Value left = sum();
    if (take("==")) {
      return truth(areEqual(left, sum()));
    }
    if (take("!=")) {
      return truth(!areEqual(left, sum()));
    }
    // The word forms spare sources the escape that "<" needs in XML attributes. "<=" must be tried
    // before "<", which would match its first character.
    if (take("le") || take("<=")) {
      return truth(left.number() <= sum().number());
    }
    if (take("ge") || take(">=")) {
      return truth(left.number() >= sum().number());
    }
    if (take("lt") || take("<")) {
      return truth(left.number() < sum().number());
    }
    return take("gt") || take(">") ? truth(left.number() > sum().number()) : left;
  }

  Value sum() {
    Value value = product();
    while (true) {
      if (take("+")) {
        const Value right = product();
        // Joins texts unless both sides are numbers. It works from the left, so 1 + 2 + 'px' adds
        // the numbers first.
        value = value.isNumber() && right.isNumber() ? Value(value.number() + right.number())
                                                     : Value(value.text() + right.text());
      } else if (take("-")) {
        value = Value(value.number() - product().number());
      } else {
        return value;
      }
    }
  }

  Value product() {
    Value value = operand();
    while (true) {
      if (take("*")) {
        value = Value(value.number() * operand().number());
      } else if (take("/")) {
        value = Value(value.number() / operand().number());
      } else if (take("%")) {
        // The result has the sign of the left side: -1 % 4 is -1.
        value = Value(std::fmod(value.number(), operand().number()));
      } else {
        return value;
      }
    }
  }

  Value operand() {
    if (take("-")) {
      return Value(-operand().number());
    }
    if (take("(")) {
      Value value = choice();
      expect(")");
      return value;
    }
    if (take("#")) {
      // A hex colour needs no quotes; it becomes a text with its "#" put back.
      return Value("#" + std::string(word()));
    }
    if (take("'")) {
      return quoted();
    }
    // The failed `take` calls above have already skipped the blanks, so `rest_` starts at the
    // operand itself.
    return rest_.find_first_of("0123456789.") == 0 ? number() : named();
  }

  Value quoted() {
    // Blanks inside the quotes are kept. Without a closing quote this runs to the end of the text,
    // and `expect` reports it. There is no escape for a quote within.
    const std::string text(advance(std::min(rest_.find('\''), rest_.size())));
    expect("'");
    return Value(text);
  }

  Value number() {
    double value = 0;
    // A lone "." matches nothing and stays unread, so it is reported later as unexpected or as a
    // missing token.
    const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    advance(static_cast<size_t>(result.ptr - rest_.data()));
    return Value(value);
  }

  Value named() {
    const std::string_view name = word();
    if (take("(")) {
      return callFunction(name, arguments(), scope_);
    }
    // The scope is asked before `none` is recognised, so an entry of that name would win.
    if (const Value* const value = scope_.find(name)) {
      return *value;
    }
    if (name != "none") {
      fail(name.empty() ? "a value is missing" : fmt::format("unknown name '{}'", name));
    }
    return Value(std::string(name));
  }

  std::vector<Value> arguments() {
    // Starts with one value, so an empty pair of brackets fails with "a value is missing".
    std::vector<Value> values{choice()};
    while (take(",")) {
      values.push_back(choice());
    }
    expect(")");
    return values;
  }

  std::string_view word() {
    const auto* const end = std::find_if_not(rest_.begin(), rest_.end(), isWordCharacter);
    return advance(static_cast<size_t>(end - rest_.begin()));
  }

  bool take(std::string_view token) {
    skipSpace();
    if (!rest_.starts_with(token)) {
      return false;
    }
    // A word matches only as a whole, which keeps "or" from biting into "orange". Blanks stay
    // skipped even when there is no match.
    const bool wordGoesOn =
        isWordCharacter(token.back()) && rest_.size() > token.size() && isWordCharacter(rest_[token.size()]);
    if (!wordGoesOn) {
      advance(token.size());
    }
    return !wordGoesOn;
  }

  void expect(std::string_view token) {
    if (!take(token)) {
      fail(fmt::format("'{}' is missing", token));
    }
  }

  void skipSpace() { advance(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

  std::string_view advance(size_t count) {
    const std::string_view passed = rest_.substr(0, count);
    // The count must not exceed what is left, because `remove_prefix` does not check it; hence the
    // `std::min` in callers whose search may find nothing.
    rest_.remove_prefix(count);
    return passed;
  }

  [[noreturn]] void fail(std::string_view problem) const {
    throw Error(fmt::format("{} in \"{}\"", problem, text_));
  }

  std::string_view text_;
  std::string_view rest_;
  const Scope& scope_;
};

}  // namespace

Value evaluate(std::string_view expression, const Scope& scope) {
  return Parser(expression, scope).whole();
}

std::string interpolate(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    // The first "}" ends the expression, so braces cannot be nested. With w = 3, "a{w + 1}b"
    // becomes "a4b".
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) {
      throw Error(fmt::format("'}}' is missing in \"{}\"", text));
    }
    result += text.substr(0, open);
    result += evaluate(text.substr(open + 1, close - open - 1), scope).text();
    text.remove_prefix(close + 1);
  }
  return result += text;
}

Value evaluateArgument(std::string_view text, const Scope& scope) {
  std::string filled = interpolate(text, scope);
  // Only a colour call is evaluated once its braces are filled. A bare word is not looked up, so
  // passing a variable takes braces.
  return isColorCall(filled) ? evaluate(filled, scope) : Value::read(std::move(filled));
}

std::string evaluatePaint(std::string_view text, const Scope& scope) {
  // Without braces the whole text is an expression. "url(" is exempt because it would be parsed as
  // a function call.
  const bool isExpression = text.find('{') == std::string_view::npos && !text.starts_with("url(");
  return resolvePaint(isExpression ? evaluate(text, scope) : evaluateArgument(text, scope), scope);
}

bool evaluateCondition(std::string_view text, const Scope& scope) {
  std::string expression(text);
  // Braces become brackets rather than being filled in, so values keep their type: "{n} gt 2" is
  // read as "(n) gt 2" and means the same as "n gt 2".
  std::replace(expression.begin(), expression.end(), '{', '(');
  std::replace(expression.begin(), expression.end(), '}', ')');
  return evaluate(expression, scope).isTrue();
}

}  // namespace bake

/*
 * Converts between attribute text and numbers or words, and finds variables through nested scopes.
 * A Value keeps its text and, if the whole text is a finite number, that number as well. An inner
 * scope points to its outer one, which must therefore outlive it.
 */
#include "bake/art/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "bake/art/error.h"

namespace bake {

// The number has to use up the whole text, so "12px" stays plain text, and so does "inf", which
// parses but is not finite.
Value Value::read(std::string text) {
  Value value(std::move(text));
  const char* const end = value.text_.data() + value.text_.size();
  double number = 0;
  const auto result = std::from_chars(value.text_.data(), end, number);
  if (result.ec == std::errc() && result.ptr == end && std::isfinite(number)) {
    value.number_ = number;
  }
  return value;
}

double Value::number() const {
  if (!number_) {
    throw Error(fmt::format("'{}' is not a number", text_));
  }
  return *number_;
}

// A value read from text keeps its spelling, such as "1.50"; only a number without text is
// formatted.
std::string Value::text() const {
  return number_ && text_.empty() ? formatNumber(*number_) : text_;
}

Scope Scope::inner() const {
  Scope scope(*palette_);
  scope.outer_ = this;
  return scope;
}

// Insertion skips names already present, so walking outwards lets inner variables win.
Scope Scope::flattened() const {
  Scope flat(*palette_);
  for (const Scope* scope = this; scope != nullptr; scope = scope->outer_) {
    flat.own_.insert(scope->own_.begin(), scope->own_.end());
  }
  return flat;
}

// The palette comes last, so a variable hides a colour of the same name.
const Value* Scope::find(std::string_view name) const {
  for (const Scope* scope = this; scope != nullptr; scope = scope->outer_) {
    if (const auto found = scope->own_.find(name); found != scope->own_.end()) {
      return &found->second;
    }
  }
  const auto found = palette_->find(name);
  return found == palette_->end() ? nullptr : &found->second;
}

std::string formatNumber(double number) {
  if (!std::isfinite(number)) {
    throw Error("the result is not a finite number");
  }
  std::string text = fmt::format("{:.4f}", number);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') {
    text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

// Double quotes keep spaces within a word.
std::vector<std::string> splitWords(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; stream >> std::quoted(word);) {
    words.push_back(word);
  }
  return words;
}

// A run of separators counts as one, so "1, 2" and "1 2" read alike.
std::vector<double> readNumbers(std::string_view text, size_t least, size_t most) {
  constexpr std::string_view kSeparators = " ,\t\r\n";
  std::vector<double> numbers;
  for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
    const size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
    numbers.push_back(Value::read(std::string(text.substr(start, end - start))).number());
    start = text.find_first_not_of(kSeparators, end);
  }
  if (numbers.size() < least || numbers.size() > most) {
    throw Error(fmt::format("'{}' has too {} numbers", text, numbers.size() < least ? "few" : "many"));
  }
  return numbers;
}

}  // namespace bake

/*
 * Walks the children of an XML node and runs the control elements among them, so that the visitor
 * meets the other elements with their variables bound. walkChildren builds a Walker, whose walk
 * gives the children one shared scope and passes them in document order to step. Branches and loop
 * rounds call walk again on their own children, so nesting is plain recursion. The Walker holds
 * references and lives just for the one call.
 */
#include "bake/art/flow.h"

#include <cmath>

#include <fmt/format.h>

#include "bake/art/expression.h"

namespace bake {
namespace {

constexpr double kMostRounds = 10000;

// The values are first + round * step, so rounding errors do not add up. A step that leads away
// from last, as in 5..1 by 1, gives -4 steps and an empty list, while 5..1 by -2 gives 5, 3 and 1.
std::vector<Value> rangeOf(double first, double last, double step) {
  // The margin keeps the last round of a range such as 0..1 in steps of 0.1.
  const double steps = std::floor((last - first) / step + 1e-6);
  // The comparison is negated so that a NaN is refused as well. The longest list has steps = 9999,
  // which makes 10000 values.
  if (step == 0 || !(steps < kMostRounds)) {
    throw Error("the loop has too many rounds");
  }
  std::vector<Value> values;
  for (int round = 0; round <= steps; ++round) {
    values.emplace_back(first + round * step);
  }
  return values;
}

std::vector<Value> valuesOf(const std::string& list, const char* step, const Scope& scope) {
  if (const size_t dots = list.find(".."); dots != std::string::npos) {
    return rangeOf(evaluate(list.substr(0, dots), scope).number(),
                   evaluate(list.substr(dots + 2), scope).number(),
                   evaluate(interpolate(step, scope), scope).number());
  }
  std::vector<Value> values;
  for (const std::string& word : splitWords(list)) {
    values.push_back(evaluateArgument(word, scope));
  }
  return values;
}

pugi::xml_attribute loopVariable(pugi::xml_node loop) {
  for (const pugi::xml_attribute attribute : loop.attributes()) {
    const std::string_view name = attribute.name();
    if (name != "step" && name != "index" && name != "if") {
      return attribute;
    }
  }
  throw Error("a loop needs a table or a variable");
}

class Walker {
 public:
  Walker(const Library& library, const Source& source, const Visitor& visit)
      : library_(library), source_(source), visit_(visit) {}

  void walk(pugi::xml_node parent, const Scope& outer) const {
    Scope scope = outer.inner();
    // Starts true so that an `else` with no `if` before it is skipped.
    bool branchTaken = true;
    for (const pugi::xml_node node : parent.children()) {
      source_.blaming(node, [&] { step(node, scope, branchTaken); });
    }
  }

 private:
  void step(pugi::xml_node node, Scope& scope, bool& branchTaken) const {
    const std::string_view kind = node.name();
    // A child whose `if` attribute fails leaves branchTaken as it was. On a `for` the attribute is
    // tested once, before the loop's variable exists.
    if (!evaluateCondition(node.attribute("if").as_string("1"), scope)) {
      return;
    }
    if (kind == "let") {
      bindVariables(node, scope);
    } else if (kind == "if") {
      branchTaken = branch(node, node.attribute("test").value(), scope);
    } else if (kind == "else") {
      // Once a branch has run, branchTaken stays true, so the later `else` elements of the chain
      // are passed over.
      branchTaken = branchTaken || branch(node, node.attribute("test").as_string("1"), scope);
    } else if (kind != "for") {
      visit_(node, scope);
    } else if (node.attribute("in").empty()) {
      loopOverValues(node, scope);
    } else {
      loopOverTable(node, scope);
    }
  }

  bool branch(pugi::xml_node node, const char* test, const Scope& scope) const {
    const bool holds = evaluateCondition(test, scope);
    if (holds) {
      walk(node, scope);
    }
    return holds;
  }

  void loopOverValues(pugi::xml_node loop, const Scope& outer) const {
    const pugi::xml_attribute variable = loopVariable(loop);
    const char* const stride = loop.attribute("step").as_string("1");
    size_t index = 0;
    for (const Value& value : valuesOf(interpolate(variable.value(), outer), stride, outer)) {
      Scope scope = outer.inner();
      scope.set(variable.name(), value);
      runRound(loop, ++index, scope);
    }
  }

  void loopOverTable(pugi::xml_node loop, const Scope& outer) const {
    const Table& table = library_.table(interpolate(loop.attribute("in").value(), outer), source_);
    size_t first = 1;
    size_t last = table.rows.size();
    if (const pugi::xml_attribute only = loop.attribute("row")) {
      const double row = evaluate(interpolate(only.value(), outer), outer).number();
      // Rows count from 1. A NaN fails this test too, and 2.7 is cut to row 2.
      if (!(row >= 1 && row <= static_cast<double>(last))) {
        throw Error(fmt::format("the table has no row {}", row));
      }
      first = last = static_cast<size_t>(row);
    }
    for (size_t row = first; row <= last; ++row) {
      Scope scope = outer.inner();
      for (size_t column = 0; column < table.columns.size(); ++column) {
        // Cells are read in the scope that is being filled, so one may use the columns to its
        // left. A row needs at least as many cells as there are columns.
        scope.set(table.columns[column], evaluateArgument(table.rows[row - 1][column], scope));
      }
      runRound(loop, row, scope);
    }
  }

  void runRound(pugi::xml_node loop, size_t index, Scope& scope) const {
    if (const pugi::xml_attribute counter = loop.attribute("index")) {
      scope.set(counter.value(), Value(static_cast<double>(index)));
    }
    walk(loop, scope);
  }

  const Library& library_;
  const Source& source_;
  const Visitor& visit_;
};

}  // namespace

void walkChildren(const Library& library, const Source& source, pugi::xml_node parent, const Scope& outer,
                  const Visitor& visit) {
  Walker(library, source, visit).walk(parent, outer);
}

}  // namespace bake

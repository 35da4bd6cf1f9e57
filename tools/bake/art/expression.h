#pragma once

#include <string>
#include <string_view>

#include "bake/art/value.h"

namespace bake {

[[nodiscard]] Value evaluate(std::string_view expression, const Scope& scope);

/// Replaces every "{expression}" in the text by its value.
[[nodiscard]] std::string interpolate(std::string_view text, const Scope& scope);

/// The value that an argument, a `let` or a table cell gives its variable.
[[nodiscard]] Value evaluateArgument(std::string_view text, const Scope& scope);

/// The value of a colour attribute, in one of the forms that `resolvePaint` gives.
[[nodiscard]] std::string evaluatePaint(std::string_view text, const Scope& scope);

/// The value of a condition, which may be written with or without braces.
[[nodiscard]] bool evaluateCondition(std::string_view text, const Scope& scope);

}  // namespace bake

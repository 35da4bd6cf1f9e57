#pragma once

#include <string_view>
#include <vector>

#include "bake/art/value.h"

namespace bake {

/// Calls one of the functions that expressions can use.
[[nodiscard]] Value callFunction(std::string_view name, const std::vector<Value>& arguments,
                                 const Scope& scope);

/// Whether the text is a call such as "shade(olive)" or "vgrad(red,blue)".
[[nodiscard]] bool isColorCall(std::string_view text);

/// Follows a colour's name to its value: a hex colour, "none", a gradient call or a "url(...)".
[[nodiscard]] std::string resolvePaint(const Value& value, const Scope& scope);

}  // namespace bake

#pragma once

#include <functional>

#include "bake/art/library.h"

namespace bake {

using Visitor = std::function<void(pugi::xml_node, const Scope&)>;

/// Carries out the `let`, `for`, `if` and `else` among a node's children, and hands every other child that
/// they lead to over to the visitor, with the variables that it sees.
void walkChildren(const Library& library, const Source& source, pugi::xml_node parent, const Scope& outer,
                  const Visitor& visit);

}  // namespace bake

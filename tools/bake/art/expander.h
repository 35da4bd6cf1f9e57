#pragma once

#include <string>

#include "bake/art/catalogue.h"

namespace bake {

/// Turns a picture into plain SVG: its loops run, its parts called, its built-in shapes spelled out.
[[nodiscard]] std::string expand(const Catalogue& catalogue, const Picture& picture);

}  // namespace bake

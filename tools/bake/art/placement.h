#pragma once

#include <string>

#include "bake/art/attributes.h"
#include "bake/art/document.h"

namespace bake {

/// The direction in which light falls, in the coordinates of the element being drawn.
struct Light {
  double x = 0.75;
  double y = 0.85;
};

/// What the placing attributes of one element come to.
struct Placement {
  std::string groupAttributes;  ///< Empty if the element needs no group around it.
  Light light;
};

/// Takes the placing attributes, except for `opacity`, which single shapes can draw more cheaply.
[[nodiscard]] Placement takePlacement(Attributes& attributes, Light outerLight, Document& document);

}  // namespace bake

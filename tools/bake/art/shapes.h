#pragma once

#include <functional>
#include <string_view>

#include "bake/art/attributes.h"
#include "bake/art/document.h"
#include "bake/art/placement.h"

namespace bake {

/// What a built-in shape draws with.
struct ShapeCall {
  Document& document;
  Attributes& attributes;
  Light light;
  std::function<void()> drawChildren;
};

using Shape = void (*)(const ShapeCall&);

/// `toon`, `flat`, `limb` and the like; null for any other name.
[[nodiscard]] Shape findShape(std::string_view name);

}  // namespace bake

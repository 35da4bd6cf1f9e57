#pragma once

#include <string_view>

namespace bake {

/// An element of plain SVG, which passes through.
[[nodiscard]] bool isSvgElement(std::string_view name);

/// An element that the baker adds to SVG.
[[nodiscard]] bool isBuiltInElement(std::string_view name);

/// An attribute that moves, fades or filters whatever element it stands on.
[[nodiscard]] bool isPlacingAttribute(std::string_view name);

/// An attribute whose value is a colour expression.
[[nodiscard]] bool isPaintAttribute(std::string_view name);

}  // namespace bake

#pragma once

#include <cstddef>

#include "engine/platform.h"

namespace platform {

inline constexpr int kBytesPerPixel = 4;

// The longest side of a texture that every graphics card of interest can hold.
inline constexpr int kMaxImageSide = 8192;

[[nodiscard]] inline int rowBytes(const engine::Image& image) {
  return image.size.width * kBytesPerPixel;
}

[[nodiscard]] inline engine::Image clearImage(engine::PixelSize size) {
  return {size, std::vector<std::uint8_t>(std::size_t{kBytesPerPixel} * size.width * size.height)};
}

}  // namespace platform

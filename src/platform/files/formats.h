#pragma once

// The decoders and encoders of each format, with straight (not premultiplied) RGBA pixels.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform.h"
#include "platform/files/work_limit.h"

namespace platform {

// What a decoder may spend on a file whose header was measured. The decoder checks its own reading of the
// header against the measured size before it allocates the pixels, and fails rather than go past a limit.
struct DecodingLimits {
  engine::PixelSize size;
  // The decoder's own memory, beside the pixels. libpng counts all that it takes; libjpeg counts the
  // coefficients that a picture of several scans keeps whole, and its other buffers hold a few rows of the
  // measured width.
  std::size_t workBytes = 0;
  int mostScans = 0;
  WorkLimit work;
};

[[nodiscard]] std::optional<engine::Image> decodePng(std::string_view file, const DecodingLimits& limits);
[[nodiscard]] std::optional<std::string> encodePng(const engine::Image& image);

[[nodiscard]] std::optional<engine::Image> decodeJpeg(std::string_view file, const DecodingLimits& limits);
[[nodiscard]] std::optional<std::string> encodeJpeg(const engine::Image& image, int quality);

}  // namespace platform

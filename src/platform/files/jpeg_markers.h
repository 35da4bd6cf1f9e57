#pragma once

#include <optional>
#include <string_view>

#include "engine/platform.h"

namespace platform {

// What a JPEG file's markers say, read as the decoder reads them: the frame is the first frame header
// before the first scan, and the scans are counted up to the end of the image.
struct JpegLayout {
  engine::PixelSize frame;
  int scans = 0;
};

// Nothing when the markers are broken or end before a frame and its first scan. With a limit, the walk
// stops counting once the scans pass it.
[[nodiscard]] std::optional<JpegLayout> readJpegLayout(std::string_view file, int mostScans);

// Only the frame's size: the walk ends at the first scan.
[[nodiscard]] std::optional<engine::PixelSize> jpegFrameSize(std::string_view file);

}  // namespace platform

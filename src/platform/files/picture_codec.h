#pragma once

#include "engine/platform.h"

namespace platform {

// PNG through libpng, JPEG through libjpeg, and the package's packed pixels. A file is decoded as the
// format that its first bytes name, and only once its header was measured: other formats, and pictures
// too large for a texture, are refused before any decoder sees them, since some files come from the network.
class PictureCodec : public engine::ImageCodec {
 public:
  [[nodiscard]] std::optional<engine::PixelSize> measure(std::string_view file) const override;
  [[nodiscard]] std::optional<engine::Image> decode(std::string_view file) const override;
  [[nodiscard]] std::optional<engine::Image> decodeWithin(std::string_view file,
                                                          const engine::ImageBounds& bounds,
                                                          const std::stop_token& stop) const override;
  [[nodiscard]] std::optional<std::string> encode(const engine::Image& image,
                                                  std::string_view name) const override;
  [[nodiscard]] bool save(const engine::Image& image, const std::string& path) const override;
};

}  // namespace platform

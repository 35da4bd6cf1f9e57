#pragma once

#include "engine/platform.h"

namespace platform {

// PNG and JPEG through SDL_image. Other formats, and pictures too large for a texture, are refused
// before any decoder sees them, since some files come from the network.
class SdlImageCodec : public engine::ImageCodec {
 public:
  SdlImageCodec();

  [[nodiscard]] std::optional<engine::PixelSize> measure(std::string_view file) const override;
  [[nodiscard]] std::optional<engine::Image> decode(std::string_view file) const override;
  [[nodiscard]] std::optional<engine::Image> decodeWithin(std::string_view file,
                                                          const engine::ImageBounds& bounds) const override;
  [[nodiscard]] std::optional<std::string> encode(const engine::Image& image,
                                                  std::string_view name) const override;
  [[nodiscard]] bool save(const engine::Image& image, const std::string& path) const override;
};

}  // namespace platform

#pragma once

// Only the engine includes this.

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform.h"

namespace engine {

// A page's file as decoded: its image, or what kept it from one.
struct DecodedPage {
  std::optional<Image> image;
  bool wasRead = false;  // then it is damaged if it gave no image
  bool mayComeLater = false;
};

// One image that frames are cut from, and its texture while it has one.
class Page {
 public:
  [[nodiscard]] std::size_t bytes() const {
    return std::size_t{4} * static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
  }

  // The middle of the white block in the corner of a sheet's page. Plain rectangles are drawn from it, so
  // they need no change of texture.
  [[nodiscard]] Rect whiteTexel() const {
    return {2.0F / static_cast<float>(size.width), 2.0F / static_cast<float>(size.height), 0, 0};
  }

  std::string file;            // in the package; empty when the image is kept instead
  std::optional<Image> image;  // for a page that cannot be read again
  PixelSize size;
  bool hasWhiteCorner = false;
  bool broken = false;
  std::future<DecodedPage> decoding;
  std::unique_ptr<Texture> texture;
  std::uint64_t lastUsed = 0;
  std::optional<std::uint64_t> askedAt;  // the frame count when it last began decoding on being asked for
};

}  // namespace engine

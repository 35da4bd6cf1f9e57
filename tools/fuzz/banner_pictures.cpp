// Banner pictures as a server sends them: the header measured, then decoded within the banners' bounds. Run
// with a memory limit a little above what a picture at the bounds costs, so that any input decoded past
// them fails.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/files/picture_codec.h"

namespace {

// The bounds that the game decodes banners within.
constexpr engine::ImageBounds kBanner{.longestSide = 1600, .mostPixels = 960 * 1600, .mostScans = 100};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const platform::PictureCodec codec;
  const std::string_view file(reinterpret_cast<const char*>(bytes), size);
  if (codec.measure(file)) {
    static_cast<void>(codec.decodeWithin(file, kBanner));
  }
  return 0;
}

// Banner pictures as a server sends them: the header measured, then decoded within the banners' bounds. Run
// it on the pictures that banner_seeds.sh writes, with limits a little above what one picture at the bounds
// may cost, so that any input decoded past them fails: -malloc_limit_mb=8, since the pixels of the largest
// banner are 5.9 MiB in one block, and -rss_limit_mb=128, the fuzzer's own 106 MB with the sanitizers and
// the 18 MiB that the pixels and the decoder's work may take, with ASAN_OPTIONS=quarantine_size_mb=16 so
// that pictures already freed are not counted.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/banners.h"
#include "platform/files/picture_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const platform::PictureCodec codec;
  const std::string_view file(reinterpret_cast<const char*>(bytes), size);
  if (codec.measure(file)) {
    static_cast<void>(codec.decodeWithin(file, online::kBannerPictures, {}));
  }
  return 0;
}

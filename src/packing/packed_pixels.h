#pragma once

// The file that a picture is packaged as: its premultiplied RGBA bytes, compressed as one LZ4 block. Flat art
// packs about as small as a PNG, and it opens ten times faster, since nothing is unfiltered or multiplied
// on the way. The file is the signature, width and height as 32-bit big-endian numbers, then the block.
// Header only, so that the baker, which is built without the sanitizers, shares it with the game.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <lz4.h>
#include <lz4hc.h>

namespace packing {

inline constexpr std::string_view kPackedPixelsSignature{"\x89PIX\r\n\x1A\n", 8};
inline constexpr std::size_t kPackedPixelsHeader = kPackedPixelsSignature.size() + 8;

struct PackedSize {
  int width = 0;
  int height = 0;
};

[[nodiscard]] inline std::string packPixels(PackedSize size, std::span<const std::uint8_t> rgba, int level) {
  std::string file(kPackedPixelsSignature);
  for (const int side : {size.width, size.height}) {
    for (int shift = 24; shift >= 0; shift -= 8) {
      file.push_back(static_cast<char>(static_cast<std::uint32_t>(side) >> shift & 0xFFU));
    }
  }
  const int bytes = static_cast<int>(rgba.size());
  file.resize(kPackedPixelsHeader + static_cast<std::size_t>(LZ4_compressBound(bytes)));
  const int packed =
      LZ4_compress_HC(reinterpret_cast<const char*>(rgba.data()), file.data() + kPackedPixelsHeader, bytes,
                      static_cast<int>(file.size() - kPackedPixelsHeader), level);
  file.resize(packed <= 0 && bytes > 0 ? 0 : kPackedPixelsHeader + static_cast<std::size_t>(packed));
  return file;
}

// The size that the header states, or nothing if it is no packed file.
[[nodiscard]] inline std::optional<PackedSize> packedSize(std::string_view file) {
  if (!file.starts_with(kPackedPixelsSignature) || file.size() < kPackedPixelsHeader) {
    return std::nullopt;
  }
  const auto number = [file](std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : file.substr(offset, 4)) {
      value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return static_cast<int>(value & 0x7FFFFFFFU);
  };
  return PackedSize{number(kPackedPixelsSignature.size()), number(kPackedPixelsSignature.size() + 4)};
}

// Fills the pixels, and tells whether the file held exactly as many bytes as they take.
[[nodiscard]] inline bool unpackPixels(std::string_view file, std::span<std::uint8_t> rgba) {
  if (!packedSize(file)) {
    return false;
  }
  const std::string_view block = file.substr(kPackedPixelsHeader);
  const int unpacked = LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(rgba.data()),
                                           static_cast<int>(block.size()), static_cast<int>(rgba.size()));
  return unpacked >= 0 && static_cast<std::size_t>(unpacked) == rgba.size();
}

}  // namespace packing

#include "platform/files/picture_codec.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <utility>

#include "packing/packed_pixels.h"
#include "platform/files/formats.h"
#include "platform/files/jpeg_markers.h"
#include "platform/pixels.h"

namespace platform {
namespace {

using engine::Image;
using engine::PixelSize;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kPngHeaderChunk = "IHDR";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
constexpr int kJpegQuality = 92;
constexpr int kFull = 255;
// A progressive JPEG holds all its coefficients until its last scan: two bytes for each sample of up to
// three components, twice the bytes of the RGBA pixels. A small picture still needs the decoders' tables.
constexpr std::size_t kLeastWorkBytes = std::size_t{1} << 20;
constexpr int kWorkBytesPerPixel = 2 * kBytesPerPixel;

enum class Format { Unknown, Packed, Png, Jpeg };

// The one place that names a file's format: what is measured as a format is decoded as it.
Format formatOf(std::string_view file) {
  if (file.starts_with(packing::kPackedPixelsSignature)) {
    return Format::Packed;
  }
  if (file.starts_with(kPngSignature)) {
    return Format::Png;
  }
  return file.starts_with(kJpegSignature) ? Format::Jpeg : Format::Unknown;
}

// What lies beyond the end of the file counts as nothing.
int bigEndian(std::string_view file, std::size_t offset, std::size_t length) {
  std::uint32_t value = 0;
  if (offset + length <= file.size()) {
    for (const char byte : file.substr(offset, length)) {
      value = value << 8 | static_cast<std::uint8_t>(byte);
    }
  }
  return static_cast<int>(value);
}

// The header chunk must come first, as the decoder expects it.
PixelSize pngSize(std::string_view file) {
  constexpr std::size_t kHeaderChunkType = 12;
  // The width and the height follow the chunk's type, four bytes each.
  constexpr std::size_t kWidthAt = kHeaderChunkType + 4;
  constexpr std::size_t kHeightAt = kWidthAt + 4;
  if (file.size() < kHeaderChunkType ||
      file.substr(kHeaderChunkType, kPngHeaderChunk.size()) != kPngHeaderChunk) {
    return {};
  }
  return {bigEndian(file, kWidthAt, 4), bigEndian(file, kHeightAt, 4)};
}

PixelSize sizeOf(std::string_view file) {
  switch (formatOf(file)) {
    case Format::Packed: {
      const auto packed = packing::packedSize(file);
      return packed ? PixelSize{packed->width, packed->height} : PixelSize{};
    }
    case Format::Png: return pngSize(file);
    case Format::Jpeg: return jpegFrameSize(file).value_or(PixelSize{});
    case Format::Unknown: return {};
  }
  return {};
}

// Replaces each colour of the pixels that are not opaque by change(colour, alpha).
void changeColours(Image& image, auto change) {
  std::uint8_t* const end = image.pixels.data() + image.pixels.size();
  for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += kBytesPerPixel) {
    const int alpha = pixel[3];
    if (alpha != kFull) {
      pixel[0] = change(pixel[0], alpha);
      pixel[1] = change(pixel[1], alpha);
      pixel[2] = change(pixel[2], alpha);
    }
  }
}

std::optional<Image> premultiplied(std::optional<Image> image) {
  if (image) {
    changeColours(*image, [](int colour, int alpha) { return (colour * alpha + kFull / 2) / kFull; });
  }
  return image;
}

std::optional<Image> decodeAs(std::string_view file, PixelSize size, int mostScans, WorkLimit work) {
  const auto pixels = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
  const DecodingLimits limits{.size = size,
                              .workBytes = std::max(kLeastWorkBytes, kWorkBytesPerPixel * pixels),
                              .mostScans = mostScans,
                              .work = std::move(work)};
  switch (formatOf(file)) {
    case Format::Packed: {
      Image image = clearImage(size);
      return packing::unpackPixels(file, image.pixels) ? std::optional(std::move(image)) : std::nullopt;
    }
    case Format::Png: return premultiplied(decodePng(file, limits));
    case Format::Jpeg: return decodeJpeg(file, limits);
    case Format::Unknown: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PixelSize> PictureCodec::measure(std::string_view file) const {
  const PixelSize size = sizeOf(file);
  if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxImageSide) {
    return std::nullopt;
  }
  return size;
}

std::optional<Image> PictureCodec::decode(std::string_view file) const {
  const auto size = measure(file);
  return size ? decodeAs(file, *size, std::numeric_limits<int>::max(), {}) : std::nullopt;
}

std::optional<Image> PictureCodec::decodeWithin(std::string_view file, const engine::ImageBounds& bounds,
                                                const std::stop_token& stop) const {
  WorkLimit work(stop, bounds.mostWork);  // from the first byte read
  const auto size = measure(file);
  if (!size || std::max(size->width, size->height) > bounds.longestSide ||
      std::int64_t{size->width} * size->height > bounds.mostPixels) {
    return std::nullopt;
  }
  return decodeAs(file, *size, bounds.mostScans, std::move(work));
}

std::optional<std::string> PictureCodec::encode(const Image& image, std::string_view name) const {
  Image straight = image;
  changeColours(straight, [](int colour, int alpha) {
    return alpha == 0 ? 0 : std::min((colour * kFull + alpha / 2) / alpha, kFull);
  });
  if (name.ends_with(".png")) {
    return encodePng(straight);
  }
  if (name.ends_with(".jpg") || name.ends_with(".jpeg")) {
    return encodeJpeg(straight, kJpegQuality);
  }
  return std::nullopt;
}

bool PictureCodec::save(const Image& image, const std::string& path) const {
  const auto bytes = encode(image, path);
  if (!bytes) {
    return false;
  }
  std::ofstream file(path, std::ios::binary);
  return file && file.write(bytes->data(), std::ssize(*bytes));
}

}  // namespace platform

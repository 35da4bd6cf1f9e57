/*
 * Measures, decodes and encodes pictures held in memory, leaving the PNG and JPEG work to
 * SDL_image. Every decode starts with measure, which turns down sizes outside 1 to kMaxImageSide
 * before a pixel buffer is made. Decoded PNG and JPEG colours are premultiplied by alpha, and
 * encode divides the alpha out again on a copy. The ending of the name picks the format to write,
 * also for save, which passes its path as the name.
 */
#include "platform/files/sdl_image_codec.h"

#include <algorithm>
#include <fstream>

#include <SDL_image.h>

#include "packing/packed_pixels.h"
#include "platform/c_handle.h"
#include "platform/surface.h"

namespace platform {
namespace {

using engine::Image;
using engine::PixelSize;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
constexpr int kJpegQuality = 92;
constexpr int kFull = 255;

// What lies beyond the end of the file counts as nothing.
int bigEndian(std::string_view file, std::size_t offset, std::size_t length) {
  // Four bytes can fill all 32 bits, so a value of 2^31 or more comes out negative, and measure
  // refuses it as a side below 1.
  std::uint32_t value = 0;
  if (offset + length <= file.size()) {
    for (const char byte : file.substr(offset, length)) {
      value = value << 8 | static_cast<std::uint8_t>(byte);
    }
  }
  return static_cast<int>(value);
}

// The signature takes 8 bytes, the first chunk's length and type 4 each, so the width starts at 16
// and the height at 20.
PixelSize pngSize(std::string_view file) {
  return {bigEndian(file, 16, 4), bigEndian(file, 20, 4)};
}

// Walks the segments up to the frame's header: baseline, extended or progressive.
PixelSize jpegSize(std::string_view file) {
  std::size_t segment = kJpegSignature.size();
  // Past the end of the file this reads 0, which ends the walk. Each round moves on by at least
  // one byte.
  while (bigEndian(file, segment, 1) == 0xFF) {
    const int marker = bigEndian(file, segment + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2) {
      // Marker, length and sample precision take 2 + 2 + 1 bytes, so the height comes first, at 5,
      // and the width at 7.
      return {bigEndian(file, segment + 7, 2), bigEndian(file, segment + 5, 2)};
    }
    const bool isPadding = marker == 0xFF;
    // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
    segment += isPadding ? 1 : 2 + bigEndian(file, segment + 2, 2);
  }
  return {};
}

// Replaces each colour of the pixels that are not opaque by change(colour, alpha).
void changeColours(Image& image, auto change) {
  std::uint8_t* const end = image.pixels.data() + image.pixels.size();
  for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += kBytesPerPixel) {
    const int alpha = pixel[3];
    // At full alpha both conversions give back the same colour, so those pixels can be skipped.
    if (alpha != kFull) {
      pixel[0] = change(pixel[0], alpha);
      pixel[1] = change(pixel[1], alpha);
      pixel[2] = change(pixel[2], alpha);
    }
  }
}

}  // namespace

// SDL_image sets its decoders up on first use, which two threads must not do at once.
SdlImageCodec::SdlImageCodec() {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<PixelSize> SdlImageCodec::measure(std::string_view file) const {
  PixelSize size;
  if (const auto packed = util::packedSize(file)) {
    size = {packed->width, packed->height};
  } else if (file.starts_with(kPngSignature)) {
    size = pngSize(file);
  } else if (file.starts_with(kJpegSignature)) {
    size = jpegSize(file);
  }
  if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxImageSide) {
    return std::nullopt;
  }
  return size;
}

std::optional<Image> SdlImageCodec::decode(std::string_view file) const {
  const auto size = measure(file);
  if (!size) {
    return std::nullopt;
  }
  // The pixels are unpacked straight into the image's buffer and do not pass through the
  // premultiplying below.
  if (file.starts_with(util::kPackedPixelsSignature)) {
    Image image = clearImage(*size);
    return util::unpackPixels(file, image.pixels) ? std::optional(std::move(image)) : std::nullopt;
  }
  // SDL_TRUE has the loader close the stream, also when it fails.
  const Surface decoded(
      IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
  if (!decoded) {
    return std::nullopt;
  }
  Image image = clearImage({decoded->w, decoded->h});
  // With blending on, the blit would mix the picture into the cleared image. Without it, colour
  // and alpha are copied as they are.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) {
    return std::nullopt;
  }
  // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives 25727 / 255 = 100.
  changeColours(image, [](int colour, int alpha) { return (colour * alpha + kFull / 2) / kFull; });
  return image;
}

std::optional<Image> SdlImageCodec::decodeWithin(std::string_view file,
                                                 const engine::ImageBounds& bounds) const {
  const auto size = measure(file);
  // The product is taken in 64 bits so that two large sides cannot overflow an int.
  if (!size || std::max(size->width, size->height) > bounds.longestSide ||
      std::int64_t{size->width} * size->height > bounds.mostPixels) {
    return std::nullopt;
  }
  auto image = decode(file);
  // The decoder finds the sides by itself, while the bounds were checked on the measured ones, so
  // the two must agree.
  return image && image->size == *size ? std::move(image) : std::nullopt;
}

std::optional<std::string> SdlImageCodec::encode(const Image& image, std::string_view name) const {
  Image straight = image;
  // Colour 100 at alpha 128 gives 25564 / 128 = 199, so a round trip may shift a colour slightly.
  // Alpha 0 would divide by zero, and a colour above its alpha would pass 255 without the cap.
  changeColours(straight, [](int colour, int alpha) {
    return alpha == 0 ? 0 : std::min((colour * kFull + alpha / 2) / alpha, kFull);
  });
  const Surface surface = surfaceOver(straight);
  std::string bytes;
  SDL_RWops* const sink = SDL_AllocRW();
  if (!surface || sink == nullptr) {
    SDL_FreeRW(sink);
    return std::nullopt;
  }
  // The sink appends to bytes, which must therefore outlive it.
  sink->hidden.unknown.data1 = &bytes;
  sink->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  sink->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  int result = -1;
  if (name.ends_with(".png")) {
    result = IMG_SavePNG_RW(surface.get(), sink, SDL_TRUE);
  } else if (name.ends_with(".jpg") || name.ends_with(".jpeg")) {
    result = IMG_SaveJPG_RW(surface.get(), sink, SDL_TRUE, kJpegQuality);
  } else {
    // No saver has taken the sink over here, so it is freed by hand, and result stays -1.
    SDL_FreeRW(sink);
  }
  return result == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

bool SdlImageCodec::save(const Image& image, const std::string& path) const {
  // Encoding comes before the file is opened, so a failure here leaves an existing file untouched.
  const auto bytes = encode(image, path);
  if (!bytes) {
    return false;
  }
  std::ofstream file(path, std::ios::binary);
  return file && file.write(bytes->data(), std::ssize(*bytes));
}

}  // namespace platform

/*
 * Wraps a cairo image surface and converts its pixels to and from PNG and the packed format, and
 * to JPEG. Drawing goes through a Painter, and code that touches the pixels directly flushes the
 * surface first. cropped is a paste into a new image of the box's size; packed and packedJpeg
 * encode the image, decode it again and pack what comes out. A surface that cannot be made ends in
 * an Error.
 */
#include "bake/art/image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "bake/art/error.h"
#include "packing/packed_pixels.h"

namespace bake {
namespace {

constexpr int kJpegQuality = 92;
// LZ4's own default for its high compression: a page packs in well under a second.
constexpr int kPackingLevel = 9;

// cairo calls this for one piece after another. The closure is a string_view that shrinks from the
// front, so its start marks how far reading has come.
cairo_status_t readBytes(void* closure, unsigned char* data, unsigned length) {
  auto& rest = *static_cast<std::string_view*>(closure);
  if (rest.size() < length) {
    return CAIRO_STATUS_READ_ERROR;
  }
  std::copy_n(rest.begin(), length, data);
  rest.remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned length) {
  static_cast<std::string*>(closure)->append(data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

/// Premultiplied colours are already what a picture looks like on black.
std::vector<JSAMPLE> toRgb(std::span<const uint32_t> pixels) {
  std::vector<JSAMPLE> samples;
  for (const uint32_t pixel : pixels) {
    for (const unsigned shift : {16U, 8U, 0U}) {
      samples.push_back(static_cast<JSAMPLE>(pixel >> shift));
    }
  }
  return samples;
}

/// The pixels as the game's JPEG decoder gives them: libjpeg's defaults, in RGB, and opaque.
std::vector<uint8_t> rgbaOfJpeg(const std::string& file) {
  jpeg_error_mgr errors{};
  jpeg_decompress_struct decoder{};
  decoder.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
  jpeg_read_header(&decoder, TRUE);
  // Reading the header sets the output colour space to a default, and starting the decoder puts it
  // to use, so the choice belongs between the two.
  decoder.out_color_space = JCS_RGB;
  jpeg_start_decompress(&decoder);
  std::vector<uint8_t> rgba;
  std::vector<JSAMPLE> samples(std::size_t{3} * decoder.output_width);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW line = samples.data();
    jpeg_read_scanlines(&decoder, &line, 1);
    for (std::size_t sample = 0; sample < samples.size(); sample += 3) {
      rgba.insert(rgba.end(), {samples[sample], samples[sample + 1], samples[sample + 2], 255});
    }
  }
  jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
  return rgba;
}

void compress(const Image& image, jpeg_compress_struct& encoder) {
  encoder.image_width = static_cast<JDIMENSION>(image.width());
  encoder.image_height = static_cast<JDIMENSION>(image.height());
  encoder.input_components = 3;
  encoder.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space and set the quality too, so the colour space comes
  // before them and the quality after.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, kJpegQuality, TRUE);
  jpeg_start_compress(&encoder, TRUE);
  for (int y = 0; y < image.height(); ++y) {
    std::vector<JSAMPLE> samples = toRgb(image.row(y));
    JSAMPROW line = samples.data();
    jpeg_write_scanlines(&encoder, &line, 1);
  }
  jpeg_finish_compress(&encoder);
}

}  // namespace

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// Takes ownership before the check, so that a surface in an error state is destroyed as well when
// the constructor throws.
Image::Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
  if (const cairo_status_t status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS) {
    throw Error(cairo_status_to_string(status));
  }
}

Image Image::fromPng(std::string_view bytes) {
  // readBytes advances the local copy of the view, and a failed read gives an error surface, which
  // the constructor refuses.
  return Image(cairo_image_surface_create_from_png_stream(readBytes, &bytes));
}

Image Image::fromPacked(std::string_view bytes) {
  const auto size = packing::packedSize(bytes).value_or(packing::PackedSize{1, 1});
  std::vector<uint8_t> rgba(std::size_t{4} * size.width * size.height);
  if (!packing::unpackPixels(bytes, rgba)) {
    throw Error("cannot read packed pixels");
  }
  Image image(size.width, size.height);
  cairo_surface_flush(image.surface());
  auto* const data = cairo_image_surface_get_data(image.surface());
  const ptrdiff_t stride = cairo_image_surface_get_stride(image.surface());
  for (int y = 0; y < size.height; ++y) {
    auto* const row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < size.width; ++x) {
      const uint8_t* const pixel = &rgba[(std::size_t{4} * (static_cast<std::size_t>(y) * size.width + x))];
      // RGBA bytes 1, 2, 3, 4 become 0x04010203. The colours are not multiplied by alpha here, so
      // the input must be premultiplied, as packed() writes it.
      row[x] = uint32_t{pixel[3]} << 24 | uint32_t{pixel[0]} << 16 | uint32_t{pixel[1]} << 8 | pixel[2];
    }
  }
  // cairo has to be told when pixels were changed without it, or it may go on using what it had
  // cached.
  cairo_surface_mark_dirty(image.surface());
  return image;
}

int Image::width() const {
  return cairo_image_surface_get_width(surface());
}

int Image::height() const {
  return cairo_image_surface_get_height(surface());
}

Painter Image::painter() {
  return {cairo_create(surface()), cairo_destroy};
}

std::span<const uint32_t> Image::row(int y) const {
  cairo_surface_flush(surface());
  const ptrdiff_t stride = cairo_image_surface_get_stride(surface());
  const unsigned char* const start = cairo_image_surface_get_data(surface()) + y * stride;
  // The span points into the surface's own memory, so it must not outlive the image.
  return {reinterpret_cast<const uint32_t*>(start), static_cast<size_t>(width())};
}

Box Image::visibleBox() const {
  const auto isVisible = [](uint32_t pixel) { return pixel != 0; };
  int left = width();
  int right = 0;
  int top = height();
  int bottom = 0;
  for (int y = 0; y < height(); ++y) {
    const auto pixels = row(y);
    if (const auto first = std::find_if(pixels.begin(), pixels.end(), isVisible); first != pixels.end()) {
      const auto last = std::find_if(pixels.rbegin(), pixels.rend(), isVisible);
      // left is inclusive, right and bottom are exclusive: with visible pixels from 3 to 7, left
      // is 3, right is 8 and the width is 5. A bottom still at 0 means that no row had anything
      // visible.
      left = std::min(left, static_cast<int>(first - pixels.begin()));
      right = std::max(right, static_cast<int>(pixels.rend() - last));
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return bottom == 0 ? Box{0, 0, 1, 1} : Box{left, top, right - left, bottom - top};
}

Image Image::cropped(const Box& box) const {
  Image result(box.width, box.height);
  // The negative offset brings column box.x to column 0, and what falls outside the result is
  // clipped.
  result.paste(*this, -box.x, -box.y);
  return result;
}

void Image::paste(const Image& other, int x, int y, int bleed) {
  const Painter cairo = painter();
  // This operator replaces the pixels, alpha included, instead of blending. A 10x10 image pasted
  // at 4, 4 with a bleed of 2 fills 14x14 pixels from 2, 2, and the pad extension supplies the
  // border.
  cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cairo.get(), other.surface(), x, y);
  cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
  cairo_rectangle(cairo.get(), x - bleed, y - bleed, other.width() + 2 * bleed, other.height() + 2 * bleed);
  cairo_fill(cairo.get());
}

std::string Image::png() const {
  std::string bytes;
  if (cairo_surface_write_to_png_stream(surface(), appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
    throw Error("cannot encode a PNG");
  }
  return bytes;
}

std::string Image::packed() const {
  const Image readBack = fromPng(png());
  std::vector<uint8_t> rgba;
  rgba.reserve(std::size_t{4} * width() * height());
  for (int y = 0; y < height(); ++y) {
    for (const uint32_t pixel : readBack.row(y)) {
      // The shifts give R, G, B, A, the order in which fromPacked reads them.
      for (const unsigned shift : {16U, 8U, 0U, 24U}) {
        rgba.push_back(static_cast<uint8_t>(pixel >> shift));
      }
    }
  }
  return packing::packPixels({width(), height()}, rgba, kPackingLevel);
}

std::string Image::packedJpeg() const {
  return packing::packPixels({width(), height()}, rgbaOfJpeg(jpeg()), kPackingLevel);
}

std::string Image::jpeg() const {
  jpeg_error_mgr errors{};
  jpeg_compress_struct encoder{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, jpeg_mem_dest allocates one with malloc and leaves it to the caller,
  // hence std::free below. buffer and size hold their final values once compress has finished the
  // file.
  jpeg_mem_dest(&encoder, &buffer, &size);
  compress(*this, encoder);
  jpeg_destroy_compress(&encoder);
  const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
  return {buffer, buffer + size};
}

}  // namespace bake

// libpng reports a fault by a long jump. The functions that may be jumped out of hold nothing that a
// destructor would release: whatever they use is made before them and released after them.

#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <png.h>

#include "platform/files/formats.h"
#include "platform/pixels.h"

namespace platform {
namespace {

using engine::Image;

// Text and other chunks that libpng keeps for the caller; a banner needs none.
constexpr int kMostKeptChunks = 16;
// Each block that libpng is given carries its size before it, kept at the alignment of any type.
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

// What libpng may still allocate for one picture.
struct Budget {
  std::size_t left = 0;
};

png_voidp allocate(png_structp png, png_alloc_size_t size) {
  auto& budget = *static_cast<Budget*>(png_get_mem_ptr(png));
  if (size > budget.left || budget.left - size < kBlockHeader) {
    return nullptr;
  }
  auto* block = static_cast<std::byte*>(std::malloc(size + kBlockHeader));
  if (block == nullptr) {
    return nullptr;
  }
  budget.left -= size + kBlockHeader;
  std::memcpy(block, &size, sizeof size);
  return block + kBlockHeader;
}

void release(png_structp png, png_voidp data) {
  if (data == nullptr) {
    return;
  }
  std::byte* const block = static_cast<std::byte*>(data) - kBlockHeader;
  png_alloc_size_t size = 0;
  std::memcpy(&size, block, sizeof size);
  static_cast<Budget*>(png_get_mem_ptr(png))->left += size + kBlockHeader;
  std::free(block);
}

[[noreturn]] void leave(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}

void sayNothing(png_structp /*png*/, png_const_charp /*message*/) {}

void readBytes(png_structp png, png_bytep data, std::size_t length) {
  auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
  if (rest.size() < length) {
    png_error(png, "the file ends too soon");
  }
  std::memcpy(data, rest.data(), length);
  rest.remove_prefix(length);
}

class PngReader {
 public:
  PngReader(std::string_view file, std::size_t workBytes) : rest_(file), budget_{workBytes} {
    png_ = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, leave, sayNothing, &budget_, allocate,
                                    release);
    info_ = png_ == nullptr ? nullptr : png_create_info_struct(png_);
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  // Reads the header, which must state the measured size, and asks for 8-bit RGBA rows.
  bool readHeader(engine::PixelSize size) {
    if (info_ == nullptr || setjmp(png_jmpbuf(png_)) != 0) {
      return false;
    }
    png_set_user_limits(png_, static_cast<png_uint_32>(size.width), static_cast<png_uint_32>(size.height));
    png_set_chunk_malloc_max(png_, budget_.left);
    png_set_chunk_cache_max(png_, kMostKeptChunks);
    png_set_read_fn(png_, &rest_, readBytes);
    png_read_info(png_, info_);
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    return std::cmp_equal(png_get_image_width(png_, info_), size.width) &&
           std::cmp_equal(png_get_image_height(png_, info_), size.height) &&
           std::cmp_equal(png_get_rowbytes(png_, info_), std::size_t{kBytesPerPixel} * size.width);
  }

  bool readRows(png_bytepp rows) {
    if (setjmp(png_jmpbuf(png_)) != 0) {
      return false;
    }
    png_read_image(png_, rows);
    return true;
  }

 private:
  std::string_view rest_;
  Budget budget_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

void appendBytes(png_structp png, png_bytep data, std::size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp /*png*/) {}

class PngWriter {
 public:
  PngWriter() {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, leave, sayNothing);
    info_ = png_ == nullptr ? nullptr : png_create_info_struct(png_);
  }
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  ~PngWriter() { png_destroy_write_struct(&png_, &info_); }

  bool write(engine::PixelSize size, png_bytepp rows, std::string& bytes) {
    if (info_ == nullptr || setjmp(png_jmpbuf(png_)) != 0) {
      return false;
    }
    png_set_write_fn(png_, &bytes, appendBytes, flushNothing);
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(size.width), static_cast<png_uint_32>(size.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png_, info_);
    png_write_image(png_, rows);
    png_write_end(png_, nullptr);
    return true;
  }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// libpng takes the rows as pointers, to write as well as to read.
std::vector<png_bytep> rowsOf(const Image& image) {
  std::vector<png_bytep> rows;
  rows.reserve(static_cast<std::size_t>(image.size.height));
  for (int y = 0; y < image.size.height; ++y) {
    rows.push_back(const_cast<png_bytep>(image.pixels.data()) +
                   static_cast<std::size_t>(rowBytes(image)) * static_cast<std::size_t>(y));
  }
  return rows;
}

}  // namespace

std::optional<Image> decodePng(std::string_view file, const DecodingLimits& limits) {
  PngReader reader(file, limits.workBytes);
  if (!reader.readHeader(limits.size)) {
    return std::nullopt;
  }
  Image image = clearImage(limits.size);
  std::vector<png_bytep> rows = rowsOf(image);
  return reader.readRows(rows.data()) ? std::optional(std::move(image)) : std::nullopt;
}

std::optional<std::string> encodePng(const Image& image) {
  std::string bytes;
  PngWriter writer;
  std::vector<png_bytep> rows = rowsOf(image);
  return writer.write(image.size, rows.data(), bytes) ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace platform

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

// What the reader reads from, and what it may spend.
struct Input {
  std::string_view rest;
  const WorkLimit* work = nullptr;
  engine::PixelSize size;
  bool rowsAreRead = false;
};

Input& inputOf(png_structp png) {
  return *static_cast<Input*>(png_get_io_ptr(png));
}

// The last row has been read once libpng is past the last pass, or past the last row of a picture that is not
// interlaced.
bool pastTheLastRow(png_structp png, const Input& input) {
  constexpr int kPasses = 7;
  return png_get_current_pass_number(png) >= kPasses ||
         std::cmp_greater_equal(png_get_current_row_number(png), input.size.height);
}

void stopPastTheLimit(png_structp png) {
  if (inputOf(png).work->reached()) {
    png_error(png, "the picture costs too much");
  }
}

// libpng would go on to inflate all the rest of the data after the last row, which may be gigabytes: that is
// never read, nor the chunks that follow it.
void readBytes(png_structp png, png_bytep data, std::size_t length) {
  Input& input = inputOf(png);
  if (pastTheLastRow(png, input)) {
    input.rowsAreRead = true;
    png_error(png, "the rows are read");
  }
  stopPastTheLimit(png);
  if (input.rest.size() < length) {
    png_error(png, "the file ends too soon");
  }
  std::memcpy(data, input.rest.data(), length);
  input.rest.remove_prefix(length);
}

void checkRow(png_structp png, png_uint_32 /*row*/, int /*pass*/) {
  stopPastTheLimit(png);
}

class PngReader {
 public:
  PngReader(std::string_view file, const DecodingLimits& limits)
      : input_{.rest = file, .work = &limits.work, .size = limits.size}, budget_{limits.workBytes} {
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
    png_set_read_fn(png_, &input_, readBytes);
    png_set_read_status_fn(png_, checkRow);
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
      return input_.rowsAreRead;
    }
    png_read_image(png_, rows);
    return true;
  }

 private:
  Input input_;
  Budget budget_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// libpng takes the rows as pointers.
std::vector<png_bytep> rowsOf(Image& image) {
  std::vector<png_bytep> rows;
  rows.reserve(static_cast<std::size_t>(image.size.height));
  for (int y = 0; y < image.size.height; ++y) {
    rows.push_back(image.pixels.data() +
                   static_cast<std::size_t>(rowBytes(image)) * static_cast<std::size_t>(y));
  }
  return rows;
}

}  // namespace

std::optional<Image> decodePng(std::string_view file, const DecodingLimits& limits) {
  PngReader reader(file, limits);
  if (!reader.readHeader(limits.size)) {
    return std::nullopt;
  }
  Image image = clearImage(limits.size);
  std::vector<png_bytep> rows = rowsOf(image);
  return reader.readRows(rows.data()) ? std::optional(std::move(image)) : std::nullopt;
}

std::optional<std::string> encodePng(const Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.size.width);
  png.height = static_cast<png_uint_32>(image.size.height);
  png.format = PNG_FORMAT_RGBA;
  std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(png), '\0');
  png_alloc_size_t length = bytes.size();
  if (png_image_write_to_memory(&png, bytes.data(), &length, 0, image.pixels.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace platform

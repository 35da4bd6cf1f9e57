// libjpeg reports a fault by a long jump. The functions that may be jumped out of hold nothing that a
// destructor would release: whatever they use is made before them and released after them.

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <jpeglib.h>

#include "platform/files/formats.h"
#include "platform/files/jpeg_markers.h"
#include "platform/pixels.h"

namespace platform {
namespace {

using engine::Image;

struct JpegErrors {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
};

[[noreturn]] void leave(j_common_ptr codec) {
  std::longjmp(reinterpret_cast<JpegErrors*>(codec->err)->jump, 1);
}

// A warning tells of damaged data, such as a file cut short, which is refused rather than shown grey.
void refuseWarnings(j_common_ptr codec, int level) {
  if (level < 0) {
    leave(codec);
  }
}

void sayNothing(j_common_ptr /*codec*/) {}

jpeg_error_mgr* quietErrors(JpegErrors& errors) {
  jpeg_std_error(&errors.manager);
  errors.manager.error_exit = leave;
  errors.manager.emit_message = refuseWarnings;
  errors.manager.output_message = sayNothing;
  return &errors.manager;
}

// Stops the decoder at the scan past the limit, should it count scans where the header walk did not, and once
// its work is up. libjpeg reports its progress at each row of blocks that it reads and each row it gives.
struct ScanLimit {
  jpeg_progress_mgr manager{};
  int mostScans = 0;
  const WorkLimit* work = nullptr;
};

void stopPastTheLimit(j_common_ptr codec) {
  const auto* decoder = reinterpret_cast<j_decompress_ptr>(codec);
  const auto& limit = *reinterpret_cast<ScanLimit*>(codec->progress);
  if (decoder->input_scan_number > limit.mostScans || limit.work->reached()) {
    leave(codec);
  }
}

struct JpegDecoder {
  explicit JpegDecoder(const DecodingLimits& limits)
      : limit{.manager = {.progress_monitor = stopPastTheLimit},
              .mostScans = limits.mostScans,
              .work = &limits.work} {
    decoder.err = quietErrors(errors);
  }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;
  ~JpegDecoder() { jpeg_destroy_decompress(&decoder); }

  jpeg_decompress_struct decoder{};
  JpegErrors errors;
  ScanLimit limit;
};

bool readHeader(JpegDecoder& jpeg, std::string_view file, std::size_t workBytes) {
  jpeg_decompress_struct& decoder = jpeg.decoder;
  if (setjmp(jpeg.errors.jump) != 0) {
    return false;
  }
  jpeg_create_decompress(&decoder);
  decoder.progress = &jpeg.limit.manager;
  decoder.mem->max_memory_to_use = static_cast<long>(workBytes);
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
  return jpeg_read_header(&decoder, TRUE) == JPEG_HEADER_OK;
}

// Grey or colour; a four-component picture would cost a third more and is no banner.
bool isAsMeasured(const jpeg_decompress_struct& decoder, engine::PixelSize size) {
  return std::cmp_equal(decoder.image_width, size.width) &&
         std::cmp_equal(decoder.image_height, size.height) &&
         (decoder.num_components == 1 || decoder.num_components == 3);
}

bool readPixels(JpegDecoder& jpeg, Image& image) {
  jpeg_decompress_struct& decoder = jpeg.decoder;
  if (setjmp(jpeg.errors.jump) != 0) {
    return false;
  }
  decoder.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&decoder);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = image.pixels.data() + std::size_t{decoder.output_scanline} * rowBytes(image);
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  return true;  // and nothing after the last row is read: the destroy ends the decode
}

// The encoder, and the memory that it writes into and grows as it goes.
struct JpegEncoder {
  JpegEncoder() { encoder.err = quietErrors(errors); }
  JpegEncoder(const JpegEncoder&) = delete;
  JpegEncoder& operator=(const JpegEncoder&) = delete;
  ~JpegEncoder() {
    jpeg_destroy_compress(&encoder);
    std::free(bytes);
  }

  jpeg_compress_struct encoder{};
  JpegErrors errors;
  unsigned char* bytes = nullptr;
  unsigned long length = 0;
};

bool writePixels(JpegEncoder& jpeg, const Image& image, int quality) {
  jpeg_compress_struct& encoder = jpeg.encoder;
  if (setjmp(jpeg.errors.jump) != 0) {
    // The buffer is named to us only once it is finished: the one named before may have been freed as it
    // grew. Only a lack of memory fails an encode, and the buffer is then lost rather than freed twice.
    jpeg.bytes = nullptr;
    return false;
  }
  jpeg_create_compress(&encoder);
  jpeg_mem_dest(&encoder, &jpeg.bytes, &jpeg.length);
  encoder.image_width = static_cast<JDIMENSION>(image.size.width);
  encoder.image_height = static_cast<JDIMENSION>(image.size.height);
  encoder.input_components = kBytesPerPixel;
  encoder.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, quality, TRUE);
  jpeg_start_compress(&encoder, TRUE);
  while (encoder.next_scanline < encoder.image_height) {
    // libjpeg only reads the row, but its interface is older than const.
    auto* row =
        const_cast<JSAMPLE*>(image.pixels.data() + std::size_t{encoder.next_scanline} * rowBytes(image));
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  return true;
}

}  // namespace

std::optional<Image> decodeJpeg(std::string_view file, const DecodingLimits& limits) {
  const auto layout = readJpegLayout(file, limits.mostScans);
  if (!layout || layout->frame != limits.size || layout->scans > limits.mostScans) {
    return std::nullopt;
  }
  JpegDecoder jpeg(limits);
  if (!readHeader(jpeg, file, limits.workBytes) || !isAsMeasured(jpeg.decoder, limits.size)) {
    return std::nullopt;
  }
  Image image = clearImage(limits.size);
  return readPixels(jpeg, image) ? std::optional(std::move(image)) : std::nullopt;
}

std::optional<std::string> encodeJpeg(const Image& image, int quality) {
  JpegEncoder jpeg;
  if (!writePixels(jpeg, image, quality)) {
    return std::nullopt;
  }
  return std::string(reinterpret_cast<const char*>(jpeg.bytes), jpeg.length);
}

}  // namespace platform

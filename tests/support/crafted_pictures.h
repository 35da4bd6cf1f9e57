#pragma once

// Pictures that lie about themselves or cost far more than they look, made from real files by editing bytes,
// as a server could send them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <jpeglib.h>

#include "engine/platform.h"
#include "platform/files/picture_codec.h"

namespace crafted {

// An opaque white picture, whose file is small whatever its size.
inline engine::Image flat(engine::PixelSize size) {
  return {size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height, 255)};
}

// A picture with some noise in it, so that its coded data holds 0xFF bytes.
inline engine::Image noisy(engine::PixelSize size) {
  engine::Image image = flat(size);
  std::uint32_t seed = 1;
  for (std::size_t byte = 0; byte < image.pixels.size(); ++byte) {
    seed = seed * 1664525U + 1013904223U;
    if (byte % 4 != 3) {
      image.pixels[byte] = static_cast<std::uint8_t>(seed >> 24);
    }
  }
  return image;
}

inline std::string flatPng(engine::PixelSize size) {
  return platform::PictureCodec().encode(flat(size), "a.png").value();
}

inline std::string png(engine::PixelSize size) {
  return platform::PictureCodec().encode(noisy(size), "a.png").value();
}

inline std::string jpeg(engine::PixelSize size) {
  return platform::PictureCodec().encode(noisy(size), "a.jpg").value();
}

inline std::string bigEndian(std::uint32_t value, int bytes) {
  std::string text;
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    text.push_back(static_cast<char>(value >> shift & 0xFFU));
  }
  return text;
}

// A PNG chunk with its CRC.
inline std::string pngChunk(const std::string& type, const std::string& data) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : type + data) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
  }
  return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + type + data + bigEndian(~crc, 4);
}

inline std::string pngStart(const std::string& firstChunk, engine::PixelSize size) {
  const std::string header = bigEndian(static_cast<std::uint32_t>(size.width), 4) +
                             bigEndian(static_cast<std::uint32_t>(size.height), 4) +
                             std::string("\x08\x06\0\0\0", 5);
  return std::string("\x89PNG\r\n\x1A\n") + pngChunk(firstChunk, header);
}

// The header of a small PNG, then the bytes of another file.
inline std::string pngHeaderOn(const std::string& body) {
  return pngStart("IHDR", {2, 2}) + body;
}

// A first chunk that claims to be small, then a whole PNG of that size, of one colour.
inline std::string pngFalseFirstChunk(engine::PixelSize size) {
  return pngStart("IHDX", {2, 2}) + flatPng(size).substr(8);
}

// The start of a small JPEG and its frame header, then the bytes of another file.
inline std::string jpegHeaderOn(const std::string& body) {
  return std::string("\xFF\xD8\xFF\xC0\x00\x0B\x08\x00\x02\x00\x02\x01\x01\x11\x00", 15) + body;
}

inline std::string jpegFrame(engine::PixelSize size) {
  return std::string("\xFF\xC0\x00\x0B\x08", 5) + bigEndian(static_cast<std::uint32_t>(size.height), 2) +
         bigEndian(static_cast<std::uint32_t>(size.width), 2) + std::string("\x01\x01\x11\x00", 4);
}

// A JPEG whose frame states the real size, led by a restart marker. A walk that reads a length after that
// marker takes the frame's first bytes for it, and lands 65 kB on, inside a comment, on a frame of the fake
// size. The tables and the scan are those of a small picture.
inline std::string jpegHiddenFrame(engine::PixelSize real, engine::PixelSize fake) {
  const std::string small = jpeg({8, 8});
  const std::size_t frame = small.find("\xFF\xC0");
  const std::size_t frameEnd =
      frame + 2 + (std::uint8_t(small[frame + 2]) << 8 | std::uint8_t(small[frame + 3]));
  const std::string realFrame =
      small.substr(frame, 5) + bigEndian(static_cast<std::uint32_t>(real.height), 2) +
      bigEndian(static_cast<std::uint32_t>(real.width), 2) + small.substr(frame + 9, frameEnd - frame - 9);
  std::string file = std::string("\xFF\xD8\xFF\xD0", 4) + realFrame;
  constexpr std::size_t kLanding = 2 + 2 + 0xFFC0;
  std::string comment(kLanding - (file.size() + 4), '\0');
  comment += jpegFrame(fake);
  file += "\xFF\xFE" + bigEndian(static_cast<std::uint32_t>(comment.size() + 2), 2) + comment;
  return file + small.substr(2, frame - 2) + small.substr(frameEnd);
}

// Text that a decoder guessing from the content takes for a drawing of that size.
inline std::string drawing(int side) {
  const std::string size = std::to_string(side);
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + size + "' height='" + size + "'><rect width='" +
         size + "' height='" + size + "' fill='red'/></svg>";
}

// A JPEG of the image in the scans that the script gives, with a restart marker in every row of blocks. A
// costly one is in arithmetic coding, at the highest quality, and keeps the colour at full resolution.
inline std::string jpegOfScans(const engine::Image& image, std::vector<jpeg_scan_info> script, bool costly) {
  const engine::PixelSize size = image.size;
  jpeg_error_mgr errors{};
  jpeg_compress_struct encoder{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* bytes = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&encoder, &bytes, &length);
  encoder.image_width = static_cast<JDIMENSION>(size.width);
  encoder.image_height = static_cast<JDIMENSION>(size.height);
  encoder.input_components = 4;
  encoder.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&encoder);
  encoder.scan_info = script.data();
  encoder.num_scans = static_cast<int>(script.size());
  encoder.restart_in_rows = 1;
  if (costly) {
    encoder.arith_code = TRUE;
    jpeg_set_quality(&encoder, 100, TRUE);
    for (int component = 0; component < 3; ++component) {
      encoder.comp_info[component].h_samp_factor = encoder.comp_info[component].v_samp_factor = 1;
    }
  }
  jpeg_start_compress(&encoder, TRUE);
  while (encoder.next_scanline < encoder.image_height) {
    auto* row =
        const_cast<JSAMPLE*>(image.pixels.data() + std::size_t{4} * size.width * encoder.next_scanline);
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
  return {bytes, bytes + length};
}

// Scans of one component's AC coefficients, of the bits from Al on above Ah, in that many bands.
inline void addBands(std::vector<jpeg_scan_info>& script, int component, int bands, int ah, int al) {
  for (int band = 0; band < bands; ++band) {
    script.push_back({.comps_in_scan = 1,
                      .component_index = {component},
                      .Ss = 1 + 63 * band / bands,
                      .Se = 63 * (band + 1) / bands,
                      .Ah = ah,
                      .Al = al});
  }
}

// A progressive JPEG of that many scans (2 to 190): the DC of all three components, then the AC bands of
// each component cut in pieces.
inline std::string progressiveJpeg(const engine::Image& image, int scans) {
  std::vector<jpeg_scan_info> script{{.comps_in_scan = 3, .component_index = {0, 1, 2}, .Ss = 0, .Se = 0}};
  for (int component = 0; component < 3; ++component) {
    addBands(script, component, (scans - 1) / 3 + (component < (scans - 1) % 3 ? 1 : 0), 0, 0);
  }
  return jpegOfScans(image, std::move(script), false);
}

// A progressive JPEG at the banners' bounds of as many scans as a banner may have, which costs the most that
// such a picture can to decode: noise in arithmetic coding, every bit of every coefficient in a scan of its
// own, from the highest that the coding allows down. Cut short at nine tenths if asked.
inline std::string costlyJpeg(bool cutShort, engine::PixelSize size = {1600, 960}) {
  constexpr int kTopBit = 10;
  constexpr int kBits = kTopBit + 1;
  constexpr int kAcScans = 100 - kBits;  // after the DC's
  std::vector<jpeg_scan_info> script;
  for (int bit = kTopBit; bit >= 0; --bit) {
    script.push_back(
        {.comps_in_scan = 3, .component_index = {0, 1, 2}, .Ah = bit == kTopBit ? 0 : bit + 1, .Al = bit});
  }
  for (int component = 0; component < 3; ++component) {
    for (int bit = kTopBit; bit >= 0; --bit) {
      const int index = component * kBits + kTopBit - bit;
      addBands(script, component, kAcScans / (3 * kBits) + (index < kAcScans % (3 * kBits) ? 1 : 0),
               bit == kTopBit ? 0 : bit + 1, bit);
    }
  }
  const std::string file = jpegOfScans(noisy(size), std::move(script), true);
  return cutShort ? file.substr(0, file.size() * 9 / 10) : file;
}

// A progressive JPEG of one colour whose last scan is sent again and again: each copy is a hundred bytes, and
// a decoder that took them all would pass over every block of the picture once for each.
inline std::string jpegOfRepeatedScans(engine::PixelSize size, int copies) {
  const std::string file = progressiveJpeg(flat(size), 10);
  const std::size_t lastScan = file.rfind("\xFF\xDA");
  const std::string scan = file.substr(lastScan, file.size() - 2 - lastScan);
  std::string repeated = file.substr(0, file.size() - 2);
  for (int copy = 0; copy < copies; ++copy) {
    repeated += scan;
  }
  return repeated + "\xFF\xD9";
}

// A zlib stream written bit by bit, as deflate packs them: each value from its lowest bit, into each byte
// from its lowest bit. Its blocks are stored ones and runs that repeat the last byte, in a code of two
// one-bit symbols.
class Deflate {
 public:
  Deflate() : bytes_("\x78\x01", 2) {}

  // Bytes as they are, in blocks of the most that a stored block holds.
  void stored(std::string_view data) {
    do {
      const std::size_t length = std::min<std::size_t>(data.size(), 0xFFFF);
      put(0, 3);
      align();
      bytes_ += littleEndian(length) + littleEndian(~length & 0xFFFFU);
      bytes_ += data.substr(0, length);
      data.remove_prefix(length);
    } while (!data.empty());
  }

  // A block that repeats the byte before it 258 times, that many times over: two bits for each run. Unended,
  // it goes on into whatever follows the stream.
  void runs(std::size_t count, bool ended) {
    put(0b100, 3);  // not the last block, with codes of its own
    put(29, 5);     // 286 lengths and literals
    put(0, 5);      // one distance
    put(14, 4);     // 18 lengths of the code for the lengths, in their odd order
    for (int index = 0; index < 18; ++index) {
      put(index == 2 || index == 17 ? 1 : 0, 3);  // the symbols 18 (a run of zeros) and 1
    }
    const auto zeroRun = [this](int zeros) { put(1, 1), put(zeros - 11, 7); };
    zeroRun(138), zeroRun(118), put(0, 1);  // no literal, the end of the block in one bit
    zeroRun(28), put(0, 1), put(0, 1);      // length 258 in one bit, and distance 1
    for (std::size_t run = 0; run < count; ++run) {
      if (used_ == 0 && count - run >= 4) {
        bytes_.append((count - run) / 4, '\x55');  // four runs to the byte
        run += (count - run) / 4 * 4 - 1;
        continue;
      }
      put(1, 1), put(0, 1);
    }
    if (ended) {
      put(0, 1);
    }
  }

  // An empty last block, then the check of all that came out.
  void end(std::uint32_t adler) {
    put(0b011, 3);
    put(0, 7);
    align();
    bytes_ += bigEndian(adler, 4);
  }

  [[nodiscard]] std::string bytes() const { return bytes_; }

 private:
  static std::string littleEndian(std::size_t value) {
    return {static_cast<char>(value & 0xFFU), static_cast<char>(value >> 8 & 0xFFU)};
  }

  void put(std::uint32_t value, int count) {
    for (int bit = 0; bit < count; ++bit) {
      if (used_ == 0) {
        bytes_.push_back('\0');
      }
      bytes_.back() = static_cast<char>(bytes_.back() | (value >> bit & 1U) << used_);
      used_ = (used_ + 1) % 8;
    }
  }

  void align() { used_ = 0; }

  std::string bytes_;
  int used_ = 0;
};

// The rows of a PNG, unfiltered, as the stream that its IDAT holds.
inline std::string pngRows(const engine::Image& image) {
  std::string rows;
  const std::size_t rowBytes = std::size_t{4} * image.size.width;
  for (std::size_t row = 0; row < static_cast<std::size_t>(image.size.height); ++row) {
    rows += '\0';
    rows.append(reinterpret_cast<const char*>(image.pixels.data()) + row * rowBytes, rowBytes);
  }
  return rows;
}

inline std::string pngOfStream(engine::PixelSize size, const std::string& stream, bool badCrc) {
  std::string data = pngChunk("IDAT", stream);
  if (badCrc) {
    data.back() = static_cast<char>(data.back() ^ 1);
  }
  return pngStart("IHDR", size) + data + pngChunk("IEND", "");
}

// A small PNG whose IDAT holds its rows and then a tail of 3.9 MB that inflates to 4 GB, with a wrong CRC at
// the end of the chunk if asked. A decoder that reads on past the rows inflates it all.
inline std::string inflatingPng(bool badCrc, std::size_t tailBytes = 3'900'000) {
  const engine::Image image = noisy({32, 32});
  Deflate stream;
  stream.stored(pngRows(image));
  stream.runs(4 * tailBytes, false);
  return pngOfStream(image.size, stream.bytes(), badCrc);
}

// A PNG at the banners' bounds, of transparent black, whose rows come only after blocks that each describe
// a code and then hold nothing: 12 bytes each, and each costs the inflater the building of its tables.
inline std::string slowRowsPng(std::size_t emptyBlocks = 300'000) {
  const engine::PixelSize size{960, 1600};
  Deflate stream;
  for (std::size_t block = 0; block < emptyBlocks; ++block) {
    stream.runs(0, true);
  }
  const std::size_t rowBytes = (1 + std::size_t{4} * size.width) * size.height;
  constexpr std::size_t kCopy = 258;
  stream.stored(std::string(1, '\0'));
  stream.runs((rowBytes - 1) / kCopy, true);
  stream.stored(std::string((rowBytes - 1) % kCopy, '\0'));
  stream.end(static_cast<std::uint32_t>(rowBytes % 65521) << 16 | 1U);  // the check of so many zeros
  return pngOfStream(size, stream.bytes(), false);
}

// Each kind of picture that is honest but costs much to decode, or to read to its end, by a file name that
// says what it is. A decoder within the banners' bounds refuses each or decodes it within their time.
inline const std::map<std::string, std::string>& costly() {
  static const std::map<std::string, std::string> pictures{
      {"inflating.png", inflatingPng(false)}, {"inflating_bad_crc.png", inflatingPng(true)},
      {"slow_rows.png", slowRowsPng()},       {"costly.jpg", costlyJpeg(false)},
      {"costly_cut.jpg", costlyJpeg(true)},
  };
  return pictures;
}

// Each kind of picture that lies or costs too much, by a file name that says what it is: a header of one
// format on a body of another, a frame hidden from a careless walk, a first chunk that is no header, files
// cut short, one scan more than a banner may have, and a scan sent over and over.
inline const std::map<std::string, std::string>& lies() {
  static const std::map<std::string, std::string> pictures = [] {
    const std::string jpegBody = jpeg({1600, 960});
    const std::string pngBody = png({1600, 960});
    return std::map<std::string, std::string>{
        {"png_on_jpeg.png", pngHeaderOn(jpegBody)},
        {"jpeg_on_png.jpg", jpegHeaderOn(pngBody)},
        {"drawing.jpg", jpegHeaderOn(drawing(6000))},
        {"hidden_frame.jpg", jpegHiddenFrame({16000, 16000}, {2, 2})},
        {"false_chunk.png", pngFalseFirstChunk({1700, 1700})},
        {"cut.png", pngBody.substr(0, pngBody.size() / 2)},
        {"cut.jpg", jpegBody.substr(0, jpegBody.size() * 2 / 3)},
        {"scans.jpg", progressiveJpeg(noisy({1600, 960}), 101)},
        {"repeated_scan.jpg", jpegOfRepeatedScans({1600, 960}, 20000)},
    };
  }();
  return pictures;
}

}  // namespace crafted

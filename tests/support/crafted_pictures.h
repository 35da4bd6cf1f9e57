#pragma once

// Pictures that lie about themselves or cost far more than they look, made from real files by editing bytes,
// as a server could send them.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "engine/platform.h"
#include "platform/files/picture_codec.h"

namespace crafted {

// A picture with some noise in it, so that its coded data holds 0xFF bytes.
inline engine::Image flat(engine::PixelSize size) {
  return {size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height, 255)};
}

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
  return pngStart("IHDX", {2, 2}) + platform::PictureCodec().encode(flat(size), "a.png").value().substr(8);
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

// A progressive JPEG of that many scans (2 to 190): the DC of all three components, then the AC bands of
// each component cut in pieces, with a restart marker in every row of blocks.
inline std::string progressiveJpeg(const engine::Image& image, int scans) {
  const engine::PixelSize size = image.size;
  std::vector<jpeg_scan_info> script{{.comps_in_scan = 3, .component_index = {0, 1, 2}, .Ss = 0, .Se = 0}};
  for (int component = 0; component < 3; ++component) {
    const int pieces = (scans - 1) / 3 + (component < (scans - 1) % 3 ? 1 : 0);
    for (int piece = 0; piece < pieces; ++piece) {
      script.push_back({.comps_in_scan = 1,
                        .component_index = {component},
                        .Ss = 1 + 63 * piece / pieces,
                        .Se = 63 * (piece + 1) / pieces});
    }
  }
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

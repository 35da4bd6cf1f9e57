#include "platform/files/jpeg_markers.h"

#include <cstdint>

namespace platform {
namespace {

constexpr int kStartOfImage = 0xD8;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr int kFirstRestart = 0xD0;
constexpr int kLastRestart = 0xD7;
constexpr int kTemporary = 0x01;
constexpr int kFill = 0xFF;
constexpr int kStuffedZero = 0x00;

int byteAt(std::string_view file, std::size_t offset) {
  return offset < file.size() ? static_cast<std::uint8_t>(file[offset]) : -1;
}

int twoBytesAt(std::string_view file, std::size_t offset) {
  const int high = byteAt(file, offset);
  const int low = byteAt(file, offset + 1);
  return high < 0 || low < 0 ? -1 : high << 8 | low;
}

bool isRestart(int marker) {
  return marker >= kFirstRestart && marker <= kLastRestart;
}

// The markers that stand alone, with no length after them.
bool hasNoLength(int marker) {
  return isRestart(marker) || marker == kStartOfImage || marker == kEndOfImage || marker == kTemporary;
}

// Baseline, extended, progressive, lossless and hierarchical frames, with either coding. 0xC4 (Huffman
// tables), 0xC8 (reserved) and 0xCC (arithmetic conditioning) share the range but are no frames.
bool isFrame(int marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Steps through the segments as a decoder does, skipping the coded data after each scan's header.
class Segments {
 public:
  explicit Segments(std::string_view file) : file_(file) {}

  // The next marker, with at() on the first byte of its segment's length; nothing at a fault or the end.
  std::optional<int> next() {
    if (byteAt(file_, offset_) != kFill) {
      return std::nullopt;
    }
    while (byteAt(file_, offset_) == kFill) {
      ++offset_;
    }
    const int marker = byteAt(file_, offset_++);
    return marker <= kStuffedZero ? std::nullopt : std::optional(marker);
  }

  // Steps over a segment that has a length. False when it is broken or runs past the end.
  bool skipSegment() {
    const int length = twoBytesAt(file_, offset_);
    if (length < 2 || offset_ + length > file_.size()) {
      return false;
    }
    offset_ += length;
    return true;
  }

  // Steps over the coded data of a scan, in which 0xFF 0x00 is a stuffed byte and restart markers belong
  // to the data, up to the marker that follows it (or the end of the file).
  void skipCodedData() {
    for (;;) {
      const std::size_t fill = file_.find(static_cast<char>(kFill), offset_);
      if (fill == std::string_view::npos) {
        offset_ = file_.size();
        return;
      }
      std::size_t after = fill;
      while (byteAt(file_, after) == kFill) {
        ++after;
      }
      const int marker = byteAt(file_, after);
      if (marker != kStuffedZero && !isRestart(marker)) {
        offset_ = fill;
        return;
      }
      offset_ = after + 1;
    }
  }

  [[nodiscard]] std::size_t at() const { return offset_; }
  [[nodiscard]] std::string_view file() const { return file_; }

 private:
  std::string_view file_;
  std::size_t offset_ = 2;
};

// After the length: the precision, then height and width of two bytes each. A shorter header gives no size.
engine::PixelSize frameSizeAt(const Segments& segments) {
  constexpr int kShortestFrame = 8;
  constexpr std::size_t kHeightAt = 3;
  constexpr std::size_t kWidthAt = 5;
  const std::string_view file = segments.file();
  if (twoBytesAt(file, segments.at()) < kShortestFrame) {
    return {};
  }
  return {twoBytesAt(file, segments.at() + kWidthAt), twoBytesAt(file, segments.at() + kHeightAt)};
}

}  // namespace

std::optional<JpegLayout> readJpegLayout(std::string_view file, int mostScans) {
  if (twoBytesAt(file, 0) != (kFill << 8 | kStartOfImage)) {
    return std::nullopt;
  }
  Segments segments(file);
  std::optional<engine::PixelSize> frame;
  int scans = 0;
  while (const auto marker = segments.next()) {
    if (*marker == kEndOfImage) {
      break;
    }
    if (hasNoLength(*marker)) {
      continue;
    }
    if (isFrame(*marker) && !frame) {
      frame = frameSizeAt(segments);
    }
    if (!segments.skipSegment() || (*marker == kStartOfScan && !frame)) {
      return std::nullopt;
    }
    if (*marker == kStartOfScan && ++scans > mostScans) {
      break;
    }
    if (*marker == kStartOfScan) {
      segments.skipCodedData();
    }
  }
  return frame && scans > 0 ? std::optional(JpegLayout{*frame, scans}) : std::nullopt;
}

std::optional<engine::PixelSize> jpegFrameSize(std::string_view file) {
  const auto layout = readJpegLayout(file, 0);
  return layout ? std::optional(layout->frame) : std::nullopt;
}

}  // namespace platform

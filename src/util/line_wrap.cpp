/*
 * Fits UTF-8 text into limited room by wrapping lines, shortening words or dropping lines. Widths
 * are counted in characters, that is, in bytes that do not trail another, so a combining mark
 * counts by itself. wrapLines() feeds words to Lines, which fills one open line and moves it to
 * the finished text when it is full. The other functions cut views of their input and copy the
 * parts they keep.
 */
#include "util/line_wrap.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace util {
namespace {

bool isTrailingByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

std::size_t charactersIn(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !isTrailingByte(c); }));
}

// The bytes of the first `columns` characters, which end before a character's first byte.
std::size_t bytesOfCharacters(std::string_view text, std::size_t columns) {
  std::size_t end = 0;
  for (std::size_t characters = 0; characters < columns && end < text.size(); ++characters) {
    // Takes a first byte and then those that trail it: in the bytes C3 A9 21, one column ends at
    // 2.
    do {
      ++end;
    } while (end < text.size() && isTrailingByte(text[end]));
  }
  return end;
}

constexpr std::string_view kEllipsis = "\u2026";

// Its first and last characters, `most` in all with the ellipsis between them.
std::string shortened(std::string_view word, std::size_t most) {
  const std::size_t length = charactersIn(word);
  if (length <= most) {
    return std::string(word);
  }
  // The ellipsis takes one place and the start gets the odd one: of 6 characters, 3 are start and
  // 2 are tail. `most` must be at least 1, or the subtraction wraps round.
  const std::size_t tail = (most - 1) / 2;
  const std::string_view start = word.substr(0, bytesOfCharacters(word, most - 1 - tail));
  const std::string_view end = word.substr(bytesOfCharacters(word, length - tail));
  return std::string(start).append(kEllipsis).append(end);
}

// How many bytes of a word longer than a line go on a line of their own: those of its first `columns`
// characters, or those up to the last slash among them.
std::size_t firstPiece(std::string_view word, std::size_t columns) {
  const std::size_t end = bytesOfCharacters(word, columns);
  const std::size_t slash = word.substr(0, end).find_last_of('/');
  // The slash stays at the end of its line: "src/util/log.cpp" at 10 columns gives up the 9 bytes
  // "src/util/". A slash in first place is passed over, as it would stand alone on the line.
  return slash == std::string_view::npos || slash == 0 ? end : slash + 1;
}

// Finished lines are in text_, each with its line break, and the open one is in line_, whose
// characters lineLength_ counts.
class Lines {
 public:
  explicit Lines(std::size_t columns) : columns_(columns) {}

  void addWord(std::string_view word) {
    std::size_t length = charactersIn(word);
    // The 1 is the joining space: at 10 columns, a line of 6 still takes a word of 3, but not one
    // of 4.
    if (!line_.empty() && lineLength_ + 1 + length > columns_) {
      breakLine();
    }
    // A word this long has already broken any open line above, so each piece starts on an empty
    // one. At least one character is left after the loop, and it gets no space before it.
    for (; length > columns_; length = charactersIn(word)) {
      const std::size_t piece = firstPiece(word, columns_);
      line_.append(word.substr(0, piece));
      word.remove_prefix(piece);
      breakLine();
    }
    if (!line_.empty()) {
      line_ += ' ';
      ++lineLength_;
    }
    line_.append(word);
    lineLength_ += length;
  }

  void breakLine() {
    text_ += line_;
    text_ += '\n';
    line_.clear();
    lineLength_ = 0;
  }

  // Moves the text out, so the object is spent afterwards. The last line gets no line break.
  std::string finish() && { return std::move(text_) + line_; }

 private:
  std::size_t columns_;
  std::string text_;
  std::string line_;
  std::size_t lineLength_ = 0;
};

}  // namespace

std::string wrapLines(std::string_view text, std::size_t columns) {
  // A width of 0 becomes 1, as pieces of no bytes would keep addWord() looping for ever.
  Lines lines(std::max<std::size_t>(columns, 1));
  while (true) {
    const std::size_t end = text.find_first_of(" \n");
    // Runs of spaces give empty words; skipping them leaves one space between words and none at
    // the start of a line.
    if (const std::string_view word = text.substr(0, end); !word.empty()) {
      lines.addWord(word);
    }
    if (end == std::string_view::npos) {
      break;
    }
    if (text[end] == '\n') {
      lines.breakLine();
    }
    text.remove_prefix(end + 1);
  }
  return std::move(lines).finish();
}

std::string shortenLongWords(std::string_view text, std::size_t most) {
  most = std::max<std::size_t>(most, 1);
  std::string kept;
  while (true) {
    const std::size_t end = text.find_first_of(" \n");
    // Empty words pass through unchanged, so runs of spaces stay as they were, unlike in
    // wrapLines().
    kept += shortened(text.substr(0, end), most);
    if (end == std::string_view::npos) {
      return kept;
    }
    kept += text[end];
    text.remove_prefix(end + 1);
  }
}

std::string firstAndLastLines(std::string_view text, std::size_t most) {
  std::vector<std::string_view> lines;
  // An empty text counts as one line, and a line break at the very end opens one more, empty line.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
  if (lines.size() <= most) {
    return std::string(text);
  }
  most = std::max<std::size_t>(most, 1);
  // Of 10 lines with `most` at 4, the first 2, the ellipsis and the last 1 stay. With 1, only the
  // ellipsis does.
  const std::size_t last = (most - 1) / 2;
  std::string kept;
  for (std::size_t line = 0; line < most - 1 - last; ++line) {
    kept.append(lines[line]).append("\n");
  }
  kept.append(kEllipsis);
  for (std::size_t line = lines.size() - last; line < lines.size(); ++line) {
    kept.append("\n").append(lines[line]);
  }
  return kept;
}

std::string firstLines(std::string_view text, std::size_t lines, std::size_t columns) {
  std::string kept;
  for (std::size_t line = 0; line < lines; ++line) {
    const std::string_view whole = text.substr(0, text.find('\n'));
    kept.append(whole.substr(0, bytesOfCharacters(whole, columns)));
    // Tested before the line break is added, so that none follows the last line kept. Equal sizes
    // mean that no line break was found.
    if (whole.size() == text.size() || line + 1 == lines) {
      break;
    }
    kept += '\n';
    text.remove_prefix(whole.size() + 1);
  }
  return kept;
}

}  // namespace util

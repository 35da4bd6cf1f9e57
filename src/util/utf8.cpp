/*
 * Converts between UTF-8 and UTF-16 one code point at a time. convert() alternates
 * takeCodePoint(), which shortens the view by at least one unit, with append(), and the types
 * choose the overloads. Malformed input does not stop it: a bad unit becomes U+FFFD and reading
 * goes on at the next, so append() receives only valid code points.
 */
#include "util/utf8.h"

#include <array>
#include <bit>

namespace util {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr int kSurrogateBits = 10;

constexpr int kTrailBits = 6;
constexpr char32_t kTrailMark = 0x80;
constexpr char32_t kTrailMask = 0x3F;

// By the number of bytes that trail the first: the lowest code point that needs them, and the first's mark.
constexpr std::array<char32_t, 4> kLowestCodePoint{0, 0x80, 0x800, kFirstPaired};
constexpr std::array<char32_t, 4> kLeadMark{0, 0xC0, 0xE0, 0xF0};

bool isHighSurrogate(char32_t unit) {
  return unit >= kHighSurrogates && unit < kLowSurrogates;
}
bool isLowSurrogate(char32_t unit) {
  return unit >= kLowSurrogates && unit < kSurrogatesEnd;
}
bool isCharacter(char32_t code) {
  return code <= kLastCodePoint && !isHighSurrogate(code) && !isLowSurrogate(code);
}

char32_t takeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: none for ASCII, two to four for a longer
  // one.
  const int length = std::countl_one(lead);
  if (length == 0) {
    return lead;
  }
  const auto trail = static_cast<std::size_t>(length - 1);
  // Turns away a stray trailing byte, a first byte with five or more leading ones and a sequence
  // cut off by the end of the text, before kLeadMark is indexed.
  if (trail == 0 || trail >= kLeadMark.size() || trail > text.size()) {
    return kReplacement;
  }
  // For E2 82 AC the code grows from 2 to 0x82 and then to 0x20AC.
  char32_t code = lead - kLeadMark[trail];
  for (const char byte : text.substr(0, trail)) {
    const char32_t unit = static_cast<unsigned char>(byte);
    if ((unit & ~kTrailMask) != kTrailMark) {
      return kReplacement;
    }
    code = (code << kTrailBits) | (unit & kTrailMask);
  }
  // Refuses forms longer than needed, such as C0 80 for zero, as well as encoded surrogates and
  // values past the last code point.
  if (code < kLowestCodePoint[trail] || !isCharacter(code)) {
    return kReplacement;
  }
  // Taken only now that the sequence has proved whole; after a failure these bytes are read
  // afresh, so a good character behind a broken one is kept.
  text.remove_prefix(trail);
  return code;
}

char32_t takeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  // A high surrogate needs a low one right behind it. If another unit follows, that one stays in
  // the text for the next call.
  if (!isHighSurrogate(first) || text.empty() || !isLowSurrogate(text.front())) {
    return isCharacter(first) ? first : kReplacement;
  }
  const char32_t second = text.front();
  text.remove_prefix(1);
  // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is 0x1F600.
  return kFirstPaired + ((first - kHighSurrogates) << kSurrogateBits) + (second - kLowSurrogates);
}

void append(std::string& text, char32_t code) {
  std::size_t trail = kLowestCodePoint.size() - 1;
  // Stops at index 0 at the latest, where the lowest code point is 0. 0x20AC stops at 2, so two
  // bytes trail the first.
  while (code < kLowestCodePoint[trail]) {
    --trail;
  }
  text += static_cast<char>(kLeadMark[trail] | (code >> (trail * kTrailBits)));
  while (trail-- > 0) {
    text += static_cast<char>(kTrailMark | ((code >> (trail * kTrailBits)) & kTrailMask));
  }
}

void append(std::u16string& text, char32_t code) {
  if (code < kFirstPaired) {
    text += static_cast<char16_t>(code);
    return;
  }
  // At most 20 bits, as the code ends at 0x10FFFF: the upper ten go into the high surrogate, the
  // lower ten into the low one.
  const char32_t offset = code - kFirstPaired;
  text += static_cast<char16_t>(kHighSurrogates + (offset >> kSurrogateBits));
  text += static_cast<char16_t>(kLowSurrogates + offset % (1U << kSurrogateBits));
}

template <typename Result, typename View>
Result convert(View text) {
  Result result;
  while (!text.empty()) {
    append(result, takeCodePoint(text));
  }
  return result;
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
  return convert<std::u16string>(utf8);
}

std::string toUtf8(std::u16string_view utf16) {
  return convert<std::string>(utf16);
}

}  // namespace util

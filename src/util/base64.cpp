/*
 * Both directions pass the bits through an accumulator: the encoder puts in 8 and takes out 6, the
 * decoder the reverse. Bits already used stay above bitCount and are masked or cast away.
 */
#include "util/base64.h"

#include <string_view>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::uint32_t kDigitMask = 0x3F;
constexpr std::size_t kGroupSize = 4;

}  // namespace

std::string base64_encode(const void* bytes, std::uint32_t length) {
  const auto* const first = static_cast<const char*>(bytes);
  // With a length of 0 the view searches for the closing zero, so the pointer must not be null.
  const std::string_view input = length == 0 ? std::string_view(first) : std::string_view(first, length);

  std::string text;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char byte : input) {
    // Without the unsigned cast, a byte above 0x7F could spread its sign over the bits before it.
    bits = (bits << kByteBits) | static_cast<unsigned char>(byte);
    bitCount += kByteBits;
    while (bitCount >= kDigitBits) {
      bitCount -= kDigitBits;
      text += kAlphabet[(bits >> bitCount) & kDigitMask];
    }
  }
  // Fills the last 2 or 4 bits up with zeros: the single byte 0x4D gives "T", then "Q" from its
  // last two bits, and the padding makes it "TQ==".
  if (bitCount > 0) {
    text += kAlphabet[(bits << (kDigitBits - bitCount)) & kDigitMask];
  }
  text.append((kGroupSize - text.size() % kGroupSize) % kGroupSize, '=');
  return text;
}

std::string base64_decode(const std::string& text) {
  std::string bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char character : text) {
    const std::size_t digit = kAlphabet.find(character);
    if (digit == std::string_view::npos) {
      break;
    }
    bits = (bits << kDigitBits) | static_cast<std::uint32_t>(digit);
    bitCount += kDigitBits;
    if (bitCount >= kByteBits) {
      bitCount -= kByteBits;
      bytes += static_cast<char>(bits >> bitCount);
    }
  }
  return bytes;
}

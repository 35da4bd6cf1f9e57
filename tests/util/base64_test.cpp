/*
 * Checks Base64 against known pairs in both directions, then what a length of zero means and what
 * decoding gives for malformed text.
 */
#include "util/base64.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(Base64, MatchesTheStandardBothWays) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foobar", "Zm9vYmFy"},
      {"a\0bc"s, "YQBiYw=="},
      {"\xFB\xFF\xFE", "+//+"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64_encode(bytes.c_str(), bytes.size()), text);
    EXPECT_EQ(base64_decode(text), bytes);
  }
}

TEST(Base64, LengthZeroEncodesUpToTheFirstZeroByte) {
  // The empty text above passes 0 as well, and gives nothing because its first byte is already the
  // zero.
  EXPECT_EQ(base64_encode("foo\0bar", 0), "Zm9v");
}

TEST(Base64, DecodingStopsSilently) {
  // What was decoded before the fault is kept. Missing padding does no harm, but the lone Y of
  // "Zm9vY" carries only six bits, too few for a byte.
  const std::pair<std::string, std::string> cases[] = {
      {"Zm9vYg", "foob"}, {"Zm9vY", "foo"}, {"Zm9v\nYmFy", "foo"}, {"Zg==Zg==", "f"},
      {"=Zm9v", ""},      {"-_Zm", ""},     {"Zm9v\0Ym"s, "foo"},
  };
  for (const auto& [text, bytes] : cases) {
    EXPECT_EQ(base64_decode(text), bytes) << text;
  }
}

}  // namespace

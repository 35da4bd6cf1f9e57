/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions, first with sound text and
 * then with broken text, where U+FFFD stands for what cannot be read.
 */
#include "util/utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(Utf8, CharactersOfEveryLengthConvertBothWays) {
  // One to four bytes each, with a zero byte inside; the last two need a surrogate pair in UTF-16.
  const std::string utf8 = "a\0é한😀\U0010FFFF"s;
  const std::u16string utf16 = u"a\0é한😀\U0010FFFF"s;
  EXPECT_EQ(util::toUtf16(utf8), utf16);
  EXPECT_EQ(util::toUtf8(utf16), utf8);
}

TEST(Utf8, BrokenTextKeepsWhatIsSound) {
  // Each byte that cannot be used gives a mark of its own, and reading goes on with the next one,
  // so the z survives.
  const std::pair<std::string, std::u16string> cases[] = {
      {"\x80z", u"\uFFFDz"},                              // a stray trailing byte
      {"\xC3z", u"\uFFFDz"},                              // a missing one
      {"z\xE2\x82", u"z\uFFFD\uFFFD"},                    // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond Unicode
      {"\xFF", u"\uFFFD"},
  };
  for (const auto& [broken, mended] : cases) {
    EXPECT_EQ(util::toUtf16(broken), mended);
  }
  // A trailing half without a leading one, a leading half before a z, and one at the end.
  EXPECT_EQ(util::toUtf8(std::u16string{0xDC00, 0xD800, u'z', 0xD800}), "\uFFFD\uFFFDz\uFFFD");
}

}  // namespace

#include "util/line_wrap.h"

#include <gtest/gtest.h>

namespace {

TEST(LineWrap, BreaksBetweenWordsAndKeepsTheTextsOwnBreaks) {
  const std::pair<std::string, std::string> cases[] = {
      {"a save of the game", "a save of\nthe game"},
      {"it fits ok", "it fits ok"},  // exactly the width
      {"it fits ok!", "it fits\nok!"},
      {"one  two   three ", "one two\nthree"},       // runs of spaces are one
      {"first\n\nlast line", "first\n\nlast line"},  // breaks of its own stay
      {"héllo wörld", "héllo\nwörld"},               // characters, not bytes
      {"", ""},
  };
  for (const auto& [text, wrapped] : cases) {
    EXPECT_EQ(util::wrapLines(text, 10), wrapped) << text;
  }
}

TEST(LineWrap, BreaksAWordLongerThanALineAfterASlashOrAtTheWidth) {
  const std::pair<std::string, std::string> cases[] = {
      {"kept as /home/player/save.sqlite", "kept as\n/home/\nplayer/\nsave.sqlit\ne"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghij\nklmnopqrst\nuvwxyz"},
      {"/abcdefghijkl", "/abcdefghi\njkl"},  // no piece is a slash alone
      {"ééééééééééééé", "éééééééééé\nééé"},  // nor half a character
  };
  for (const auto& [text, wrapped] : cases) {
    EXPECT_EQ(util::wrapLines(text, 10), wrapped) << text;
  }
}

}  // namespace

TEST(FirstLines, KeepsWhatABoxOfThreeLinesOfFourCharactersShows) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"one\ntwo\nsix", "one\ntwo\nsix"},          // within the box, as it is
      {"one\ntwo\nsix\n", "one\ntwo\nsix"},        // a fourth line, though empty, goes
      {"a\nb\n", "a\nb\n"},                        // a last line that is empty stays
      {"\n\n\n\n\n", "\n\n"},                      // empty lines count; the text stays not empty
      {"1\n2\n3\n4\n5\n6", "1\n2\n3"},             //
      {"zombies\nrobot\nlab", "zomb\nrobo\nlab"},  // each long line cut, the next kept
      {"ééééé\nx", "éééé\nx"},                     // characters, not bytes
      {"ab\xF0\x9F\xA7\x9F\xF0\x9F\xA7\x9F", "ab\xF0\x9F\xA7\x9F\xF0\x9F\xA7\x9F"},  // four-byte ones whole
      {"abc\xF0\x9F\xA7\x9F\xF0\x9F\xA7\x9F", "abc\xF0\x9F\xA7\x9F"},                // and never cut inside
      {"\x9F\x9F\x9F\x9F\x9F"
       "ab",
       "\x9F\x9F\x9F\x9F\x9F"
       "ab"},  // stray trailing bytes go with the one before
  };
  for (const auto& [text, kept] : cases) {
    EXPECT_EQ(util::firstLines(text, 3, 4), kept) << text;
  }
  EXPECT_EQ(util::firstLines("anything", 0, 4), "");
}

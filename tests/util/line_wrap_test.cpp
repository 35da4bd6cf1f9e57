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

// A word of more than nine characters keeps its first four and its last four, with the ellipsis between.
TEST(ShortenLongWords, KeepsTheStartAndTheEndOfEachLongWord) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"/home/kim", "/home/kim"},        // no longer than allowed, as it is
      {"/home/kate", "/hom\u2026kate"},  // one more
      {"kept as /home/kate/save.sqlite: it is damaged", "kept as /hom\u2026ite: it is damaged"},
      {"/a/first/one /a/second/one\n/a/third/one", "/a/f\u2026/one /a/s\u2026/one\n/a/t\u2026/one"},
      {"  spaces   stay\n\n", "  spaces   stay\n\n"},
      {"éééééééééé", "éééé\u2026éééé"},                              // characters, not bytes
      {"abc\U0001F9DF\U0001F9DFdefghi", "abc\U0001F9DF\u2026fghi"},  // never cut inside one at the start
      {"abcdefg\U0001F9DF\U0001F9DFxy", "abcd\u2026\U0001F9DF\U0001F9DFxy"},  // nor at the end
  };
  for (const auto& [text, shortened] : cases) {
    EXPECT_EQ(util::shortenLongWords(text, 9), shortened) << text;
  }
}

TEST(ShortenLongWords, AFewCharactersLeaveTheEllipsisAndTheLast) {
  EXPECT_EQ(util::shortenLongWords("abcdef", 2), "a\u2026");
  EXPECT_EQ(util::shortenLongWords("abcdef", 3), "a\u2026f");
  EXPECT_EQ(util::shortenLongWords("abcdef", 1), "\u2026");
  EXPECT_EQ(util::shortenLongWords("abcdef", 0), "\u2026");
}

// Of more than five lines, the first two and the last two stay, with a line of an ellipsis between.
TEST(FirstAndLastLines, KeepsTheFirstAndTheLastLinesOfALongText) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"1\n2\n3\n4\n5", "1\n2\n3\n4\n5"},  // no more than allowed, as it is
      {"1\n2\n3\n4\n5\n6", "1\n2\n\u2026\n5\n6"},
      {"1\n2\n3\n4\n5\n", "1\n2\n\u2026\n5\n"},  // the empty line after the last break counts
      {"one\n\n\n\n\n\nthe reason", "one\n\n\u2026\n\nthe reason"},
  };
  for (const auto& [text, kept] : cases) {
    EXPECT_EQ(util::firstAndLastLines(text, 5), kept) << text;
  }
  EXPECT_EQ(util::firstAndLastLines("1\n2\n3\n4", 2), "1\n\u2026");
  EXPECT_EQ(util::firstAndLastLines("1\n2\n3\n4", 3), "1\n\u2026\n4");
  EXPECT_EQ(util::firstAndLastLines("1\n2", 0), "\u2026");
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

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

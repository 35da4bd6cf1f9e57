/*
 * Goes through the languages by number, from 0 up to kLanguageCount, to check that each has its
 * texts and formats, and that a text's pointer outlives a change of language.
 */
#include <gmock/gmock.h>

#include "text/catalogue.h"
#include "text/language.h"
#include "text/text.h"

namespace {

using testing::HasSubstr;

TEST(Languages, APointerFollowsAChangeOfLanguage) {
  GAME_INFO_TEXT catalogue;
  catalogue.textsetting(1);
  // Fetched once and kept: textsetting must write the new text in place, or start would go on
  // reading the old one.
  const char* const start = catalogue.Get_Text(1);
  catalogue.textsetting(3);
  EXPECT_STREQ(start, "COMMENCER");
  catalogue.textsetting(1);
  EXPECT_STREQ(start, "START");
}

TEST(Languages, EachFillsEverySlot) {
  for (int language = 0; language < kLanguageCount; ++language) {
    GAME_INFO_TEXT catalogue;
    catalogue.textsetting(language);
    // Slot 0 holds the marker and not a text, so the count begins at 1.
    for (int id = 1; id <= 802; ++id) {
      EXPECT_STRNE(catalogue.Get_Text(id), "") << "language " << language << ", slot " << id;
    }
  }
}

TEST(Languages, EachFormatsLargeAmounts) {
  for (int language = 0; language < kLanguageCount; ++language) {
    g_TEXT.textsetting(language);
    EXPECT_THAT(tr(Format::PurchaseCompleted, 5'000'000'000), HasSubstr("5000000000")) << language;
  }
}

}  // namespace

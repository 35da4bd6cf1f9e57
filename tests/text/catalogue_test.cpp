/*
 * Checks which text a slot number gives before and after a language is set, and which calls of tr
 * compile. The Catalogue tests each fill a GAME_INFO_TEXT of their own. The Texts tests set the
 * language of the shared g_TEXT before they call tr, so they do not depend on what another test
 * left there.
 */
#include "text/catalogue.h"

#include <gtest/gtest.h>

#include "text/language.h"
#include "text/text.h"

namespace {

constexpr int kEnglish = static_cast<int>(GameLanguage::English);
constexpr const char* kMarker = "!#$%&?#!";

// Turns "this call of tr does not compile" into a false that can be asserted, instead of an error
// that stops the build.
template <typename... Arguments>
concept Translatable = requires(Arguments... arguments) {
  tr(arguments...);
};

static_assert(Translatable<decltype(Format::PurchaseCompleted), int>);
static_assert(!Translatable<decltype(Format::FleetNumber), std::int64_t>);
static_assert(!Translatable<decltype(Format::FleetNumber), float>);
static_assert(!Translatable<decltype(Format::GotCubes), int>);
static_assert(!Translatable<decltype(Format::FleetNumber)>);
static_assert(!Translatable<Text, int>);

TEST(Catalogue, StartsEmpty) {
  const GAME_INFO_TEXT catalogue;
  for (int id = 0; id < GAME_INFO_TEXT::kSlotCount; ++id) {
    EXPECT_STREQ(catalogue.Get_Text(id), "");
  }
}

TEST(Catalogue, ANumberOutsideTheTableGivesTheMarker) {
  GAME_INFO_TEXT catalogue;
  catalogue.textsetting(kEnglish);
  for (const int id : {0, -1, 810, 100000}) {
    EXPECT_STREQ(catalogue.Get_Text(id), kMarker) << id;
  }
  // 809 still lies within the table but has no English text, so it gives an empty string; 810 is
  // the first number past the end.
  EXPECT_STREQ(catalogue.Get_Text(809), "");
}

TEST(Catalogue, AnUnknownLanguageKeepsTheTexts) {
  for (const int unknown : {-1, kLanguageCount}) {
    GAME_INFO_TEXT catalogue;
    catalogue.textsetting(unknown);
    // A new catalogue has slot 0 empty, so the marker here shows that even an unknown language
    // fills that slot.
    EXPECT_STREQ(catalogue.Get_Text(0), kMarker);
    catalogue.textsetting(kEnglish);
    catalogue.textsetting(unknown);
    EXPECT_STREQ(catalogue.Get_Text(1), "START");
  }
}

TEST(Texts, AreShownExactlyAsWritten) {
  g_TEXT.textsetting(kEnglish);
  EXPECT_EQ(tr(Text::SellTenPercent), "Sell\n10%");
  EXPECT_EQ(tr(Text::NoEventAvailable), "No event available ");
  EXPECT_EQ(tr(Text::Saving), "saving…");
  // The days lie in slots that follow each other, so six past Sunday is Saturday.
  EXPECT_EQ(tr(Text::Sunday + 6), "Saturday");
}

TEST(Texts, FormatsTakeTheirValues) {
  g_TEXT.textsetting(kEnglish);
  // The amount is too large for 32 bits, so it must pass through the format as a 64-bit value.
  EXPECT_EQ(tr(Format::PurchaseCompleted, 5'000'000'000), "5000000000 purchase completed");
  EXPECT_EQ(tr(Format::RewardObtained, tr(Text::Money), 300), "[Money 300] Obtained!");
  // A conversion inside a value is shown as it is, not read as part of the format.
  EXPECT_EQ(tr(Format::GotCubes, "%d"), "Got [Cube %d]!");
  EXPECT_EQ(tr(Format::SuperZombieAppeared, 3, 41.7F), "Lv.3\nsuper zombie appeared!\nAP :  42");
}

}  // namespace

#include <string>

#include <gtest/gtest.h>

#include "replay/player.h"
#include "replay/rig.h"
#include "replay/sight.h"
#include "text/language.h"

namespace {

// The SELL ALL button of a 480 by 800 window spans 250 to 403; its vehicle takes the left end, so the
// caption keeps between 284 and 368 in every language.
TEST(VehicleBay, TheSellAllCaptionClearsTheVehicleInEveryLanguage) {
  constexpr engine::Vec2 kCaptionCentre{326, 682};
  for (int language = 0; language < kLanguageCount; ++language) {
    replay::Rig rig;
    rig.setLanguage(language);
    const replay::Outcome outcome =
        replay::play(rig, "set saved 999\n set tutorial{0..59} true\n start Scene_Car\n wait 0.2");
    ASSERT_EQ(outcome.verdict, replay::Verdict::Passed) << outcome.message;
    int found = 0;
    for (const replay::ShownText& shown : replay::shownTexts(rig)) {
      if (shown.box.contains(kCaptionCentre)) {
        ++found;
        EXPECT_GE(shown.box.x, 284 - 0.5F) << "language " << language << ": " << shown.text;
        EXPECT_LE(shown.box.right(), 368 + 0.5F) << "language " << language << ": " << shown.text;
      }
    }
    EXPECT_EQ(found, 1) << "language " << language;
  }
}

}  // namespace

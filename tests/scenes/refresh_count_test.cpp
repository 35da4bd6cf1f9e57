#include <string>

#include <gtest/gtest.h>

#include "model/game_data.h"
#include "replay/player.h"
#include "replay/rig.h"

namespace {

// The autosave counts the top bar's refreshes. Every screen paints its bar as it is built, but only these
// four count that first paint; the others count from their first refresh a tenth of a second later.
TEST(TopBarRefresh, OnlyFourScreensCountTheirFirstPaint) {
  struct Case {
    const char* screen;
    int counted;
  };
  for (const Case each :
       {Case{"MainGame", 0}, Case{"Scene_Car", 0}, Case{"Scene_CommCenter", 0}, Case{"Scene_Shop", 0},
        Case{"Scene_Patrol", 0}, Case{"Scene_Raid", 0}, Case{"Scene_Medalshop", 0}, Case{"Scene_Robot", 1},
        Case{"Scene_Soldier", 1}, Case{"Scene_Enhance", 1}, Case{"Scene_Ship", 1}}) {
    replay::Rig rig;
    const replay::Outcome outcome =
        replay::play(rig, std::string("set saved 999\n set tutorial{0..59} true\n start ") + each.screen);
    ASSERT_EQ(outcome.verdict, replay::Verdict::Passed) << outcome.message;
    EXPECT_EQ(g_Data.autoSaveCnt, each.counted) << each.screen;
    rig.runFrames(6);
    EXPECT_EQ(g_Data.autoSaveCnt, each.counted + 1) << each.screen;
  }
}

}  // namespace

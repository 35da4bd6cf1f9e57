/*
 * Checks single rows of a new game's tables against the rules that produce them, mostly at the
 * first and last row, where a wrong step or bound shows. The tables hold text ids and indexes into
 * one another, so several cases follow an id through tr() or an index into a second table. Nothing
 * changes the data.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "model/game_data.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "text/text.h"

// The tables are mostly plain figures; these cases cover the rows that are worked out.
namespace {

class Tables : public testing::Test {
 protected:
  // Names are looked up only when tr() is called, so choosing the language after data has been
  // built is early enough.
  Tables() { g_TEXT.textsetting(static_cast<int>(GameLanguage::English)); }

  const GameData data;
};

TEST_F(Tables, FloorsHaveTheirZonesAndSupplyBoxes) {
  EXPECT_EQ(data.floorAt(0), nullptr);
  EXPECT_EQ(data.floorAt(1001), nullptr);
  EXPECT_EQ(data.floorAt(49)->zoneIdx, 0);
  EXPECT_EQ(data.floorAt(50)->zoneIdx, 1);
  EXPECT_EQ(data.floorAt(1000)->zoneIdx, 20);
  EXPECT_TRUE(data.floorAt(995)->floorsupply);
  // Every fifth floor from 5 to 995 makes 199; floor 1000 starts without a box.
  EXPECT_EQ(std::ranges::count(data.flrTbl, true, &t_floor::floorsupply), 199);
  EXPECT_EQ(data.survTbl[19].lastFlr, 999);
  EXPECT_EQ(tr(data.survTbl[19].nameTextId), "Bio Weapon Specialist");
}

TEST_F(Tables, EveryStoryItemLiesOnAFloorOfItsOwn) {
  int items = 0;
  for (const t_floor& floor : data.flrTbl) {
    if (floor.achiIdx >= 0) {
      ++items;
      EXPECT_FALSE(floor.floorsupply);
      EXPECT_FALSE(data.achiTbl.at(floor.achiIdx).icon.empty());
    }
  }
  EXPECT_EQ(items, 53);
  const t_achievement& last = data.achiTbl.at(data.floorAt(981)->achiIdx);
  EXPECT_EQ(last.idx, 101);
  EXPECT_EQ(last.rewardKind, REWARD_QCUBE);
  EXPECT_EQ(tr(last.categoryTextId), "Story");
  EXPECT_EQ(static_cast<int>(last.storyLineTextId), 518);
}

TEST_F(Tables, SuperZombiesGrowWithTheirRowAndTheirResearch) {
  EXPECT_EQ(data.bossTbl[0].firstFlr, 20);
  EXPECT_EQ(data.bossTbl[0].research[1].cost, 5000);
  const t_superzombie& last = data.bossTbl[9];
  EXPECT_EQ(tr(last.nameTextId), "Apophis");
  EXPECT_EQ(last.moneyMax, 768'000);
  EXPECT_EQ(last.research[10].kills, 50);
  // Costs double with each level and each row: 5,000 doubled nine times is 2,560,000, and nine
  // rows further on that is multiplied by 512.
  EXPECT_EQ(last.research[10].cost, 2'560'000 * 512);
  EXPECT_EQ(last.sdnaBase + last.research[10].sdnaBonus, 110);
  EXPECT_EQ(tr(data.bossTbl[kFloorBossCount].nameTextId), "Nemesis");
}

TEST_F(Tables, BoostersGrowEvenlyToTheirLastLevel) {
  EXPECT_EQ(data.laserTbl.back().value, 1000);
  EXPECT_EQ(data.bBstrTbl.back().price, 18'000);
  EXPECT_EQ(data.bMakeTbl[3].value, 3);
  EXPECT_EQ(data.caDronTbl[1].price, 0);
  EXPECT_EQ(data.caDronTbl[6].price, 6000);
  EXPECT_EQ(data.caDronTbl[6].value, 360);
}

TEST_F(Tables, EachPatrolAreaHasItsOwnScout) {
  for (int area = 0; area < kPatrolAreaCount; ++area) {
    // The scout is an index into spelTbl, and only the first area's is open from the start.
    const t_specialist& scout = data.spelTbl[data.patTbl[area].scout];
    EXPECT_EQ(tr(scout.nameTextId), "Area " + std::to_string(area + 1) + " Scout");
    EXPECT_EQ(scout.spelisOpen, area == 0);
  }
}

}  // namespace

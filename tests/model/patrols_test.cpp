/*
 * Tests patrols from setting out to collecting: time left, the price of finishing early, and the
 * haul. A patrol is over when its time has run out or when its saved state says finished, and
 * collecting pays and sends it out again from the present moment. The tests move `world.clock` to
 * let time pass and queue draws in `world.draws` to fix the haul.
 */
#include "model/rules/patrols.h"

#include <gmock/gmock.h>

#include "support/game_fixture.h"

namespace {

using rules::Currency;
using rules::PatrolItem;

class Patrols : public GameFixture {
 protected:
  // Opens the area with a patrol that set out `ago` seconds before now.
  void sendOut(int area, std::int64_t ago) {
    data.set(data.patTbl[area].patAreastat, PATROL_RUNNING);
    data.set(data.patTbl[area].patAreastartSec, world.clock - ago);
  }

  // Reads `data` itself, while most other checks here read the reloaded copy.
  std::int64_t cubes() const { return rules::balance(data, Currency::Cubes); }
};

TEST_F(Patrols, AreOverStrictlyAfterTheirDurationLessTheSearchShipsCut) {
  EXPECT_EQ(rules::patrolSecondsLeft(data, 0), 1800);
  // At exactly 1800 seconds nothing is left, but the patrol isn't over until one second later.
  world.clock += 1800;
  EXPECT_FALSE(rules::isPatrolOver(data, 0));
  world.clock += 1;
  EXPECT_TRUE(rules::isPatrolOver(data, 0));

  data.cashPShipLvl = 10;
  // With the search ship at level 10, area 4 takes 43'200 seconds, so this patrol stands right on
  // that limit.
  sendOut(4, 43'200);
  EXPECT_EQ(rules::patrolSecondsLeft(data, 4), 0);
  EXPECT_FALSE(rules::isPatrolOver(data, 4));
  EXPECT_FALSE(rules::isPatrolOver(data, 3));  // locked
}

TEST_F(Patrols, ThoseThatRanOutAreSavedAsFinishedAndStaySo) {
  sendOut(1, 10'801);
  sendOut(2, 100);
  rules::notePatrolsRunOut(data);
  const GameData saved = reloaded();
  EXPECT_EQ(saved.patTbl[1].patAreastat, PATROL_FINISHED);
  EXPECT_EQ(saved.patTbl[2].patAreastat, PATROL_RUNNING);
  EXPECT_EQ(saved.patTbl[3].patAreastat, PATROL_LOCKED);
  // A later visit still finds it over, though its start time is as it was.
  world.clock -= 20'000;
  // By the clock the patrol now starts in the future; the finished state that was saved decides.
  EXPECT_TRUE(rules::isPatrolOver(reloaded(), 1));
}

TEST_F(Patrols, FinishingNowCostsThreeCubesAMinuteAndOne) {
  // Whole minutes count: 1800 seconds are 30 of them, so 3 times 30 and 1 make 91, while 59
  // seconds cost just the 1. Once the time is below zero it is free.
  for (const auto& [left, price] : {std::pair{1800, 91}, {60, 4}, {59, 1}, {0, 1}, {-1, 0}, {-600, 0}}) {
    sendOut(0, 1800 - left);
    EXPECT_EQ(rules::finishNowPrice(data, 0), price) << left << " s left";
  }
}

TEST_F(Patrols, FinishingNowIsPaidInFullOrRefused) {
  data.set(data.smpTbl[kQuantumCube].smpCnt, 90);
  const std::int64_t start = data.patTbl[0].patAreastartSec;
  EXPECT_EQ(rules::finishPatrolNow(data, 0, 91), (rules::Shortfall{Currency::Cubes, 91}));
  EXPECT_EQ(reloaded().patTbl[0].patAreastat, PATROL_RUNNING);

  // The price passed in is what gets charged: 4 of the 90 cubes go, although the clock would still
  // ask for 91.
  EXPECT_FALSE(rules::finishPatrolNow(data, 0, 4));
  const GameData saved = reloaded();
  EXPECT_EQ(saved.patTbl[0].patAreastat, PATROL_FINISHED);
  EXPECT_EQ(saved.patTbl[0].patAreastartSec, start);
  EXPECT_EQ(rules::balance(saved, Currency::Cubes), 86);
  EXPECT_TRUE(rules::isPatrolOver(saved, 0));
}

TEST_F(Patrols, APatrolThatRanOutWhileItsPriceWasShownIsFinishedForNothing) {
  data.set(data.smpTbl[kQuantumCube].smpCnt, 0);
  // 91 cubes were quoted and there are none, but the time has run out by the call, so the quote no
  // longer counts.
  const std::int64_t quoted = rules::finishNowPrice(data, 0);
  world.clock += 1801;
  EXPECT_FALSE(rules::finishPatrolNow(data, 0, quoted));
  EXPECT_EQ(cubes(), 0);
  EXPECT_EQ(reloaded().patTbl[0].patAreastat, PATROL_FINISHED);
}

TEST_F(Patrols, CollectingPaysByTheScoutsLevelAndSendsTheScoutOutAgain) {
  struct Case {
    int area;
    int level;
    std::vector<int> draws;  // money, item kind, one more item
    std::int64_t money;
    std::int64_t cubes;
    int bombs;
    int trackers;
  };
  // The first draw is added to the money: 7000 and 5999 make 12'999. The second picks a bomb at 0
  // and a tracker at 1. The third decides on one more item: in area 2 a 14 still brings it and a
  // 15 doesn't, while area 4 gives one for certain and perhaps a second.
  for (const Case& row : {
           Case{0, 1, {0, 1}, 7000, 0, 0, 0},
           Case{0, 1, {5999, 0}, 12'999, 0, 0, 0},
           Case{1, 3, {0, 1, 0}, 126'000, 6, 0, 0},  // the last draw is left over
           Case{2, 1, {0, 0, 14}, 84'000, 4, 1, 0},
           Case{2, 1, {0, 0, 15}, 84'000, 4, 0, 0},
           Case{3, 3, {0, 1, 59}, 504'000, 24, 0, 1},
           Case{4, 1, {0, 1, 14}, 336'000, 16, 0, 2},
           Case{4, 1, {0, 0, 99}, 336'000, 16, 1, 0},
       }) {
    SCOPED_TRACE(row.area);
    hire(data.patTbl[row.area].scout, row.level);
    sendOut(row.area, 100'000);
    data.isPatDone = true;
    // Balances carry over from row to row, so the haul is measured against this copy.
    const GameData before = reloaded();
    world.draws.assign(row.draws.begin(), row.draws.end());
    world.clock += 5;

    const auto haul = rules::collectPatrol(data, row.area);
    ASSERT_TRUE(haul);
    // Area 1 has no item to roll for and leaves its third draw; the other rows use up what they
    // were given.
    EXPECT_EQ(world.draws.size(), row.area == 1 ? 1U : 0U);
    EXPECT_EQ(haul->money, row.money);
    EXPECT_EQ(haul->cubes, row.cubes);
    EXPECT_EQ(haul->items, row.bombs + row.trackers);
    EXPECT_EQ(haul->adDue, row.area != 0);
    EXPECT_FALSE(data.isPatDone);
    const GameData saved = reloaded();
    EXPECT_EQ(saved.bnkBal - before.bnkBal, row.money);
    EXPECT_EQ(cubes() - rules::balance(before, Currency::Cubes), row.cubes);
    EXPECT_EQ(saved.itemFWBombCnt - before.itemFWBombCnt, row.bombs);
    EXPECT_EQ(saved.itemBChaserCnt - before.itemBChaserCnt, row.trackers);
    EXPECT_EQ(saved.patTbl[row.area].patAreastat, PATROL_RUNNING);
    EXPECT_EQ(saved.patTbl[row.area].patAreastartSec, world.clock);
  }
}

TEST_F(Patrols, ARunningPatrolIsNotCollected) {
  const std::int64_t money = data.bnkBal;
  EXPECT_FALSE(rules::collectPatrol(data, 0));
  // Area 4 wasn't opened in this test, so there is nothing to collect there either.
  EXPECT_FALSE(rules::collectPatrol(data, 4));
  EXPECT_EQ(data.bnkBal, money);
  EXPECT_THAT(world.writes, testing::IsEmpty());
}

}  // namespace

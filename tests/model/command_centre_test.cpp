/*
 * Tests the rules that pay out rewards: missions, rescued batches, research on bosses and the
 * daily mission. The tests make a claim and read balances and states back from reloaded data,
 * while a refusal must leave the record of writes empty. Research works the other way round,
 * spending catches and money to raise what later catches yield.
 */
#include <gmock/gmock.h>

#include "model/rules/daily_mission.h"
#include "model/rules/missions.h"
#include "model/rules/rescue.h"
#include "model/rules/research.h"
#include "support/game_fixture.h"

namespace rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MissionClaims = GameFixture;
using Rescues = GameFixture;
using Research = GameFixture;
using DailyMission = GameFixture;

constexpr int kFirstStory = 2;         // pays 10 cubes
constexpr int kFirstLevelMission = 0;  // pays 3,000 money

// The floor must be passed, not just reached: mission 12 is hidden at 100 and appears at 101.
TEST_F(MissionClaims, AreListedOnceTheDrillIsPastTheirFloor) {
  data.curFlr = 1;
  EXPECT_FALSE(isMissionListed(data, data.achiTbl[0]));
  data.curFlr = 100;
  EXPECT_TRUE(isMissionListed(data, data.achiTbl[11]));
  EXPECT_FALSE(isMissionListed(data, data.achiTbl[12]));
  data.curFlr = 101;
  EXPECT_TRUE(isMissionListed(data, data.achiTbl[12]));
}

TEST_F(MissionClaims, AClaimPaysOnceInMoneyOrCubesAndPutsOutTheLight) {
  data.achiTbl[kFirstLevelMission].achistat = ACHI_CLAIMABLE;
  data.achiTbl[kFirstStory].achistat = ACHI_CLAIMABLE;
  // Stays claimable, yet the light goes out at the first claim: the light marks news, not whether
  // claims are left.
  data.achiTbl[5].achistat = ACHI_CLAIMABLE;
  data.isNewMsnDone = true;

  EXPECT_TRUE(claimMission(data, kFirstLevelMission));
  EXPECT_FALSE(data.isNewMsnDone);
  // The state is stored and flushed before the money. A stop in between leaves a reward unpaid,
  // not one that can be claimed twice.
  EXPECT_THAT(world.writes, ElementsAre("achi0stat", "flush", "bnkBal", "flush"));
  EXPECT_TRUE(claimMission(data, kFirstStory));
  EXPECT_FALSE(claimMission(data, kFirstStory));

  const GameData next = reloaded();
  EXPECT_EQ(next.bnkBal, 8000);
  EXPECT_EQ(next.smpTbl[kQuantumCube].smpCnt, 10);
  EXPECT_EQ(next.achiTbl[kFirstStory].achistat, ACHI_CLAIMED);
  EXPECT_EQ(data.achiTbl[5].achistat, ACHI_CLAIMABLE);
}

TEST_F(MissionClaims, OneInProgressIsRefusedUntouched) {
  data.isNewMsnDone = true;
  EXPECT_FALSE(claimMission(data, 10));
  EXPECT_THAT(world.writes, IsEmpty());
  EXPECT_TRUE(data.isNewMsnDone);
}

TEST_F(Rescues, TradeOneBatchATimeWhileABatchIsComplete) {
  // Batches of five: 12 leaves 7, then 2, which is too few for a third claim.
  data.rescueTbl[3].rescueCnt = 12;
  EXPECT_TRUE(claimRescueReward(data, 3));
  EXPECT_TRUE(canClaimRescueReward(data, 3));
  EXPECT_TRUE(claimRescueReward(data, 3));
  EXPECT_FALSE(canClaimRescueReward(data, 3));
  world.writes.clear();
  EXPECT_FALSE(claimRescueReward(data, 3));
  EXPECT_THAT(world.writes, IsEmpty());

  const GameData next = reloaded();
  EXPECT_EQ(next.rescueTbl[3].rescueCnt, 2);
  EXPECT_EQ(next.bnkBal, 5000 + 2 * data.rescueTbl[3].rewardAmount);
}

TEST_F(Rescues, AnExactBatchLeavesNothingAndACubeRewardPaysCubes) {
  data.rescueTbl[0].rescueCnt = 5;
  // Changes the kind and not the amount, so the 4,000 of this row arrive as cubes and the money
  // stays at 5,000.
  data.rescueTbl[0].rewardKind = REWARD_QCUBE;
  EXPECT_TRUE(claimRescueReward(data, 0));
  const GameData next = reloaded();
  EXPECT_EQ(next.rescueTbl[0].rescueCnt, 0);
  EXPECT_EQ(next.smpTbl[kQuantumCube].smpCnt, 4000);
  EXPECT_EQ(next.bnkBal, 5000);
}

TEST_F(Research, TheFirstLevelTakesFiveCatchesAndFiveThousandAndDoublesTheYield) {
  t_superzombie& boss = data.bossTbl[0];
  boss.bosskillCnt = 7;
  EXPECT_EQ(superDnaPerCatch(boss), 1);
  // An empty result means success; otherwise it holds the reason for refusal.
  EXPECT_FALSE(research(data, 0));
  // The level is stored before its price in money and catches.
  EXPECT_THAT(world.writes,
              ElementsAre("boss0resrchLv", "flush", "bnkBal", "flush", "boss0killCnt", "flush"));

  const GameData next = reloaded();
  EXPECT_EQ(next.bossTbl[0].bossresrchLv, 1);
  // 7 catches less 5, and 5,000 money less 5,000.
  EXPECT_EQ(next.bossTbl[0].bosskillCnt, 2);
  EXPECT_EQ(next.bnkBal, 0);
  EXPECT_EQ(superDnaPerCatch(next.bossTbl[0]), 2);
}

TEST_F(Research, TheLastLevelOfTheDeepestAndThenNoMore) {
  t_superzombie& boss = data.bossTbl[9];
  boss.bossresrchLv = 9;
  boss.bosskillCnt = 50;
  data.bnkBal = 1'310'720'000;
  // ASSERT, because the next line reads through the pointer.
  ASSERT_NE(nextResearchStep(data, 9), nullptr);
  // The costs tested here agree with 5,000 doubled once per boss index and once per level: boss 9
  // at level 9 gives 5,000 * 2^18, boss 1 at level 2 gives 5,000 * 2^3 = 40,000.
  EXPECT_EQ(nextResearchStep(data, 9)->cost, 1'310'720'000);
  EXPECT_FALSE(research(data, 9));
  EXPECT_EQ(superDnaPerCatch(boss), 110);
  EXPECT_EQ(nextResearchStep(data, 9), nullptr);

  boss.bosskillCnt = 100;
  // More than 32 bits hold, and there are plenty of catches, so the top level is the sole ground
  // for refusal.
  data.bnkBal = 5'000'000'000;
  world.writes.clear();
  EXPECT_EQ(research(data, 9), ResearchRefusal::TopLevel);
  EXPECT_THAT(world.writes, IsEmpty());
}

TEST_F(Research, CatchesAreAskedForBeforeMoneyAndARefusalChangesNothing) {
  struct Case {
    std::int64_t catches;
    std::int64_t money;
    std::optional<ResearchRefusal> expected;
  };
  // The step from level 2 of boss 1: 15 catches and 40,000.
  for (const Case& test :
       {Case{14, 0, ResearchRefusal::TooFewCatches}, Case{14, 40'000, ResearchRefusal::TooFewCatches},
        Case{15, 39'999, ResearchRefusal::TooLittleMoney}, Case{15, 40'000, std::nullopt}}) {
    data.bossTbl[1].bossresrchLv = 2;
    data.bossTbl[1].bosskillCnt = test.catches;
    data.bnkBal = test.money;
    world.writes.clear();
    EXPECT_EQ(checkResearch(data, 1), test.expected);
    // The row without a refusal stops at the check; research is not run for it.
    if (test.expected) {
      EXPECT_EQ(research(data, 1), test.expected);
      EXPECT_THAT(world.writes, IsEmpty());
    }
  }
}

TEST_F(Research, AHyperBossHasNoLevelsToResearch) {
  // The index just past the floor bosses belongs to the first hyper boss.
  EXPECT_EQ(checkResearch(data, kFloorBossCount), ResearchRefusal::TopLevel);
  EXPECT_EQ(superDnaPerCatch(data.bossTbl[kFloorBossCount + 6]), 39);
}

TEST_F(DailyMission, IsListedFromTheHundredthFloorUntilItsRewardIsTaken) {
  data.curFlr = 99;
  EXPECT_FALSE(isDailyMissionListed(data));
  data.curFlr = 100;
  EXPECT_TRUE(isDailyMissionListed(data));
  data.HBmissionclear = true;
  EXPECT_FALSE(isDailyMissionListed(data));
}

TEST_F(DailyMission, NineCatchesAreRefusedAndTenPayOnce) {
  data.HBgameWDay = 5;  // Friday: 1000 to 1999 cubes
  data.HBkillcount = 9;
  EXPECT_EQ(claimDailyMission(data).refusal, DailyRefusal::TooFewCatches);
  EXPECT_THAT(world.writes, IsEmpty());

  data.HBkillcount = 10;
  // The result agrees with a draw brought into 1,000 possible values: 2999 leaves 999, added to
  // the least prize of 1,000.
  world.draws = {2999};
  const DailyClaim claim = claimDailyMission(data);
  EXPECT_FALSE(claim.refusal);
  EXPECT_EQ(claim.reward.kind, REWARD_QCUBE);
  EXPECT_EQ(claim.reward.amount, 1999);
  EXPECT_EQ(claimDailyMission(data).refusal, DailyRefusal::Taken);

  const GameData next = reloaded();
  EXPECT_TRUE(next.HBmissionclear);
  EXPECT_EQ(next.smpTbl[kQuantumCube].smpCnt, 1999);
}

TEST_F(DailyMission, EachDayPaysItsOwnKindWithinItsBounds) {
  struct Case {
    int weekDay;
    int draw;
    int amount;
    int GameData::*balance;
  };
  for (const Case& test :
       {Case{0, 7, 2, &GameData::ticketGoldCnt}, Case{1, 44, 49, &GameData::itemFWBombCnt},
        Case{4, 3, 2, &GameData::ticketSilvCnt}, Case{6, 1, 1, &GameData::ticketGoldCnt}}) {
    data.HBgameWDay = test.weekDay;
    data.HBkillcount = 12;
    data.HBmissionclear = false;
    // Sunday and Saturday both pay gold tickets, so the earlier prize must be cleared, as must the
    // mark that the reward was taken.
    data.*test.balance = 0;
    world.draws = {test.draw};
    EXPECT_EQ(claimDailyMission(data).reward.amount, test.amount) << test.weekDay;
    EXPECT_EQ(reloaded().*test.balance, test.amount) << test.weekDay;
  }
}

TEST_F(DailyMission, CountsDownToLocalMidnightInWholeMinutes) {
  struct Case {
    int hour;
    int minute;
    int hoursLeft;
    int minutesLeft;
  };
  for (const Case& test :
       {Case{23, 0, 0, 59}, Case{23, 59, 0, 0}, Case{0, 0, 23, 59}, Case{12, 30, 11, 29}}) {
    world.date.hour = test.hour;
    world.date.minute = test.minute;
    // The minute under way is not counted: at 12:30 there are 1440 - 750 - 1 = 689 minutes, or 11
    // hours 29.
    const TimeLeft left = timeUntilMidnight(data);
    EXPECT_EQ(left.hours, test.hoursLeft);
    EXPECT_EQ(left.minutes, test.minutesLeft);
  }
}

}  // namespace
}  // namespace rules

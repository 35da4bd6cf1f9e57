/*
 * Checks a quick match from the opponent's message to the reward: both sides are built, their
 * squad power is summed, the bosses and the result are drawn, and the end is counted. Chance is
 * scripted through world.draws, which drawQuickMatch consumes from the front, so the order of its
 * draws is part of what these tests fix. The draw itself raises the win streak and the battle
 * count, while wins and losses are counted later by countQuickMatchEnd. Counters are mostly read
 * from a reloaded game, which shows that they were saved.
 */
#include "model/rules/quick_match.h"

#include <gmock/gmock.h>

#include "support/game_fixture.h"

namespace {

using rules::MatchResult;
using testing::ElementsAre;

class QuickMatch : public GameFixture {
 protected:
  // Both bosses of row 0 (power 25) at their usual hit points, neither giant nor injured, and then the
  // two rolls.
  rules::MatchDraw drawWithRolls(int awayRoll, int myRoll, float myPower = 25, float awayPower = 25) {
    constexpr int kUntouched = 12345;
    // The order is the boss row, four giant and injured flags, the away and then my boss's hit
    // points, and the two rolls. Hit points start at 80 % of the power and gain a hundredth of the
    // draw: 20 + 500 / 100 = 25.
    world.draws = {0, 0, 0, 0, 0, 500, 500, awayRoll, myRoll, kUntouched};
    const rules::MatchDraw draw = rules::drawQuickMatch(data, myPower, awayPower);
    // One value left over shows that exactly nine were drawn; a draw more or less would shift the
    // meaning of those after it.
    EXPECT_THAT(world.draws, ElementsAre(kUntouched));
    return draw;
  }
};

TEST_F(QuickMatch, TheOpponentsValuesAreBroughtIntoRangeAndTheMessageIsKept) {
  // Values below a range rise to its lowest and values above it fall to its highest: floor -7
  // becomes 1, soldier level 99 becomes 10, and specialist level 301 becomes 300. The lowest
  // differs by entry, 1 for the vehicle and 0 for a specialist.
  const std::array<int, kQuickMatchValueCount> hostile{-7,  99,  40, 0, -1, 11, 1 << 30, 11, -5,
                                                       301, 300, 0,  7, -3, 1,  2,       3,  4};
  const rules::MatchSide side = rules::awaySide(hostile);
  EXPECT_EQ(side.floor, 1);
  EXPECT_EQ(side.soldierLevel, 10);
  EXPECT_EQ(side.extraSoldiers, 4);
  EXPECT_EQ(side.vehicleLevel, 1);
  EXPECT_EQ(side.drillLevel, 1);
  EXPECT_EQ(side.bodyLevel, 10);
  EXPECT_EQ(side.turbineLevel, 10);
  EXPECT_EQ(side.laserLevel, 10);
  EXPECT_THAT(side.specialistLevels, ElementsAre(0, 300, 300, 0, 7));
  EXPECT_EQ(side.supportArmsLevel, 0);
  EXPECT_EQ(side.wins, 2);
  EXPECT_EQ(side.losses, 3);
  EXPECT_EQ(side.streaks, 4);

  // Values already in range must pass unchanged, each from its own position: the seventh entry, 7,
  // is the turbine level.
  const std::array<int, kQuickMatchValueCount> fair{512, 3, 2, 4, 5, 6, 7, 1, 0, 0, 12, 0, 0, 2, 9, 5, 4, 1};
  const rules::MatchSide same = rules::awaySide(fair);
  EXPECT_EQ(same.floor, 512);
  EXPECT_EQ(same.extraSoldiers, 2);
  EXPECT_EQ(same.turbineLevel, 7);
  EXPECT_THAT(same.specialistLevels, ElementsAre(0, 0, 12, 0, 0));
  EXPECT_EQ(same.supportArmsLevel, 2);
}

TEST_F(QuickMatch, ThisPlayerIsSeenAsTheMessageTellsThem) {
  data.curFlr = 77;
  data.solCnt = 3;
  data.mltwincnt = 6;
  hire(Specialist::LadyHawk, 4);
  const rules::MatchSide side = rules::mySide(data);
  EXPECT_EQ(side.floor, 77);
  EXPECT_EQ(side.extraSoldiers, 3);
  EXPECT_THAT(side.specialistLevels, ElementsAre(0, 0, 4, 0, 0));
  EXPECT_EQ(side.wins, 6);
}

TEST_F(QuickMatch, TheOpponentsSpecialistsRaiseTheirSlotAndSupportArmsAdd) {
  rules::MatchSide side;
  // A side without extra soldiers still has one soldier, worth 5.
  EXPECT_FLOAT_EQ(rules::awaySquadPower(data, side), 5);
  side.extraSoldiers = 1;
  side.specialistLevels = {10, 0, 0, 0, 0};  // the first slot's specialist adds 7 % a level
  // Level 10 at 7 % makes 70 %, which raises the first soldier alone: 5 * 1.7 + 5 = 13.5. Support
  // arms are added afterwards and are not multiplied.
  EXPECT_FLOAT_EQ(rules::awaySquadPower(data, side), 5 * 1.7F + 5);
  side.supportArmsLevel = 2;
  EXPECT_FLOAT_EQ(rules::awaySquadPower(data, side), 5 * 1.7F + 5 + 2000);
  side.specialistLevels = {0, 0, 0, 0, 300};  // a slot beyond the squad counts nothing
  EXPECT_FLOAT_EQ(rules::awaySquadPower(data, side), 10 + 2000);
}

TEST_F(QuickMatch, OnlyThisPlayersWinAloneIsAWinAndBothWinningIsARematch) {
  struct Case {
    int awayRoll;
    int myRoll;
    MatchResult result;
    int streak;
  };
  const Case cases[] = {
      {500, 499, MatchResult::Won, 1},  // 49.9 is below the even chance of 50
      {499, 499, MatchResult::Rematch, 0},
      {499, 500, MatchResult::Lost, 0},
      {500, 500, MatchResult::Lost, 0},
  };
  int battles = 0;
  for (const Case& c : cases) {
    // A win raises the streak during the draw, so each case has to start from 0.
    data.multiStreak = 0;
    const rules::MatchDraw draw = drawWithRolls(c.awayRoll, c.myRoll);
    EXPECT_EQ(draw.result, c.result);
    EXPECT_EQ(data.multiStreak, c.streak);
    EXPECT_FLOAT_EQ(draw.myBossHp, 25);
    EXPECT_EQ(reloaded().mltbattcnt, ++battles);
  }
  // The draw counts battles only; the win and loss counters wait for countQuickMatchEnd.
  EXPECT_EQ(reloaded().mltwincnt + reloaded().mltlostcnt, 0);
}

TEST_F(QuickMatch, GiantBossesDoubleInjuredOnesHalveAndBothKeepTheirHitPoints) {
  // My boss draws 19,200 + 480,000 / 100 = 24,000 hit points, and being both giant and injured
  // cancels out. The away boss draws 0, stays at 80 % and is doubled to 38,400.
  world.draws = {9, 1, 1, 1, 0, 0, 480'000, 0, 0};
  const rules::MatchDraw draw = rules::drawQuickMatch(data, 1, 1);
  EXPECT_EQ(draw.bossIdx, 9);
  EXPECT_TRUE(draw.isMyBossGiant && draw.isMyBossInjured && draw.isAwayBossGiant);
  EXPECT_FALSE(draw.isAwayBossInjured);
  EXPECT_FLOAT_EQ(draw.awayBossHp, 2 * 0.8F * 24'000);
  EXPECT_FLOAT_EQ(draw.myBossHp, 24'000);
}

TEST_F(QuickMatch, TheEndCountsWinsLossesAndTheFifthWinInARow) {
  // The streak is read as it stands after the draw, so a win at 4 does not count as a full streak
  // and a win at 5 does. The rematch adds to neither wins nor losses.
  data.multiStreak = 4;
  rules::countQuickMatchEnd(data, MatchResult::Won);
  rules::countQuickMatchEnd(data, MatchResult::Rematch);
  rules::countQuickMatchEnd(data, MatchResult::Lost);
  EXPECT_EQ(reloaded().mltmaxstreakcnt, 0);
  data.multiStreak = 5;
  rules::countQuickMatchEnd(data, MatchResult::Won);
  const GameData next = reloaded();
  EXPECT_EQ(next.mltwincnt, 2);
  EXPECT_EQ(next.mltlostcnt, 1);
  EXPECT_EQ(next.mltmaxstreakcnt, 1);
}

TEST_F(QuickMatch, TheRewardDoublesWithEachWinAndIsPaidOnce) {
  const std::pair<int, int> rewards[] = {{0, 0}, {1, 5}, {2, 10}, {3, 20}, {4, 40}, {5, 80}};
  for (const auto& [streak, cubes] : rewards) {
    EXPECT_EQ(rules::streakReward(streak), cubes) << streak;
  }
  const std::int64_t before = data.smpTbl[kQuantumCube].smpCnt;
  data.multiStreak = 3;
  // Three wins pay 5 * 2 * 2 = 20 cubes. Taking them sets the streak back to 0, which is why the
  // second call pays nothing.
  EXPECT_EQ(rules::takeStreakReward(data), 20);
  EXPECT_EQ(rules::takeStreakReward(data), 0);
  EXPECT_EQ(data.multiStreak, 0);
  EXPECT_EQ(reloaded().smpTbl[kQuantumCube].smpCnt, before + 20);
}

TEST_F(QuickMatch, OnlyAKnownCountryCodeNamesAFlag) {
  EXPECT_EQ(rules::flagCode(data, "de"), "de");
  EXPECT_EQ(rules::flagCode(data, "none"), "none");
  // A code has to match a known one whole and in lower case; a valid code at the start of a longer
  // text is not enough.
  for (const char* hostile : {"../../etc/passwd", "", "DE", "xx", "de/../kr"}) {
    EXPECT_EQ(rules::flagCode(data, hostile), "none") << hostile;
  }
}

}  // namespace

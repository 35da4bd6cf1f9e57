/*
 * Tests what a retry of a lost boss fight costs, how it weakens the boss and what a win pays. The
 * fixture sets up the lost fight in `data`; a test then queues random draws in `world`, calls
 * offerRetry and then retryFight. A refused payment must leave the fight as it was, while a paid
 * one halves the boss's power and fights again at once.
 */
#include "model/rules/fight.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "support/game_fixture.h"

namespace {

using rules::RetryPayment;

// A lost fight against the first floor boss, as the tower leaves it for the ceremony.
class FightRetry : public GameFixture {
 protected:
  FightRetry() {
    data.bfBossIdx = 0;
    data.bfIsHBoss = false;
    data.bfBossPower = 4'000;
    data.bfSdnaPerCatch = 6;
    data.bfFirstTry = true;
    data.smpTbl[kQuantumCube].smpCnt = 1'000;
  }

  // The next try: one draw for the roll and, after a win, one for the money.
  void retry(RetryPayment payment, std::deque<int> draws) {
    // Replaces whatever earlier tries left in the queue, so a try can't run on old draws.
    world.draws = std::move(draws);
    rules::offerRetry(data);
    ASSERT_EQ(rules::retryFight(data, payment), std::nullopt);
  }

  // The notices pile up over a whole test, so this is a running total and not the count of the
  // last try.
  [[nodiscard]] long achievementsReported() const {
    return std::ranges::count_if(world.notices,
                                 [](const std::string& notice) { return notice.starts_with("achievement"); });
  }
};

TEST_F(FightRetry, EachTryCostsMoreAndMeetsTheSuperZombieAtHalfItsLastPower) {
  const float squad = data.getSoldierPowerWithSpecialistBonus(true);
  // The price rises by 60 a try while the power halves from 4'000. The three tries cost 360 cubes,
  // which leaves 640 of the 1'000.
  const struct {
    std::int64_t price;
    float power;
  } tries[] = {{60, 2'000}, {120, 1'000}, {180, 500}};
  std::int64_t cubes = 1'000;
  for (const auto& attempt : tries) {
    rules::offerRetry(data);
    EXPECT_EQ(rules::retryPrice(data, RetryPayment::Cubes).amount, attempt.price);
    world.draws = {999};
    ASSERT_EQ(rules::retryFight(data, RetryPayment::Cubes), std::nullopt);
    cubes -= attempt.price;
    EXPECT_EQ(reloaded().smpTbl[kQuantumCube].smpCnt, cubes);
    EXPECT_FLOAT_EQ(data.bfBossPower, attempt.power);
    // The chance is worked out with the power already halved, so it grows from try to try.
    EXPECT_FLOAT_EQ(data.bfWinRatio, squad / (squad + attempt.power) * 100);
    EXPECT_FALSE(rules::isFightWon(data));
    EXPECT_TRUE(data.bfIsRetry);
    EXPECT_FALSE(data.bfFirstTry);
  }
}

TEST_F(FightRetry, ATrackerPaysInsteadOfCubesAndIsRefusedWhenNoneIsLeft) {
  data.itemBChaserCnt = 1;
  retry(RetryPayment::Tracker, {999});
  EXPECT_EQ(reloaded().itemBChaserCnt, 0);
  EXPECT_EQ(data.smpTbl[kQuantumCube].smpCnt, 1'000);
  EXPECT_THAT(world.writes, testing::Not(testing::Contains("smp15Cnt")));

  rules::offerRetry(data);
  const rules::Shortfall none{rules::Currency::Trackers, 1};
  EXPECT_EQ(rules::retryFight(data, RetryPayment::Tracker), none);
  // Halved once, by the paid try; the refused one didn't touch it.
  EXPECT_FLOAT_EQ(data.bfBossPower, 2'000);
}

TEST_F(FightRetry, TooFewCubesPayNothingAndLeaveTheFightAsItWas) {
  data.smpTbl[kQuantumCube].smpCnt = 59;
  rules::offerRetry(data);
  const rules::Shortfall refused{rules::Currency::Cubes, 60};
  EXPECT_EQ(rules::retryFight(data, RetryPayment::Cubes), refused);
  // The halving waits for the payment and isn't done by offerRetry, so a refusal keeps the full
  // 4'000.
  EXPECT_FLOAT_EQ(data.bfBossPower, 4'000);
  EXPECT_TRUE(world.writes.empty());
}

TEST_F(FightRetry, AWonRetryPaysTheGiantsBonusAndCountsTheCatch) {
  const t_superzombie& boss = data.bossTbl[0];
  const std::int64_t superDna = boss.sdnaBase + boss.research[boss.bossresrchLv].sdnaBonus;
  // The second draw, 3, is added to the boss's minimum before a bonus applies. Bonus 8 multiplies
  // that money by 120 and leaves the DNA alone; bonus 7 multiplies the DNA by 32 and leaves the
  // money alone.
  const struct {
    int bonus;
    std::int64_t money;
    std::int64_t superDna;
  } cases[] = {{8, 120 * (boss.moneyMin + 3), superDna}, {7, boss.moneyMin + 3, 32 * superDna}};
  std::int64_t bank = data.bnkBal;
  std::int64_t dna = data.sdnaCnt;
  for (const auto& c : cases) {
    data.bfIsGiant = true;
    data.bfGiantBonus = c.bonus;
    retry(RetryPayment::Cubes, {0, 3});
    EXPECT_EQ(data.bfMoney, c.money);
    EXPECT_EQ(data.bfSdna, c.superDna);
    bank += c.money;
    dna += c.superDna;
  }
  const GameData next = reloaded();
  EXPECT_EQ(next.bnkBal, bank);
  EXPECT_EQ(next.sdnaCnt, dna);
  EXPECT_EQ(next.bossTbl[0].bosskillCnt, 2);
  EXPECT_TRUE(next.bossTbl[0].bosscanResrch);
  EXPECT_EQ(next.totalszombiekill, 2);
}

TEST_F(FightRetry, AHyperBossCountsOnItsOwnRecord) {
  data.bfIsHBoss = true;
  data.bfBossIdx = 3;
  retry(RetryPayment::Cubes, {0, 0});
  // The second draw is 0, so the win pays the bare minimum of the boss that bossOfFight picks for
  // a hyper fight.
  EXPECT_EQ(data.bfMoney, rules::bossOfFight(data).moneyMin);
  const GameData next = reloaded();
  EXPECT_EQ(next.HBkillcount, 1);
  for (const t_superzombie& boss : next.bossTbl) {
    EXPECT_EQ(boss.bosskillCnt, 0);
  }
}

TEST_F(FightRetry, KillsStopAtTenThousandWhileTheirAchievementsAreReportedAgain) {
  data.totalszombiekill = 9'999;
  retry(RetryPayment::Cubes, {0, 0});
  EXPECT_EQ(achievementsReported(), 3);
  // The count is already at 10'000 and stays there, yet this win reports the same number of
  // achievements, 3, once more.
  retry(RetryPayment::Cubes, {0, 0});
  EXPECT_EQ(achievementsReported(), 6);
  EXPECT_EQ(reloaded().totalszombiekill, 10'000);
}

}  // namespace

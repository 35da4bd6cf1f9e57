/*
 * Feeds scripted random draws to the sortie rules and checks the boss, the odds, the pay and the
 * price of a retry. A new boss takes its draws in a fixed order: hit points, special roll, type if
 * special, then the win roll; a retry takes the win roll alone. sortieBossHp carries the boss from
 * one fight to the next, so its value beforehand decides between a new boss and a halved one.
 */
#include "model/rules/sortie.h"

#include <gmock/gmock.h>

#include "support/game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sortie : public GameFixture {
 protected:
  void fly(std::deque<int> draws) {
    constexpr int kUntouched = 12345;
    world.draws = std::move(draws);
    // This value must be the only one left, so a sortie that takes one draw too many or too few
    // fails.
    world.draws.push_back(kUntouched);
    data.sortie_fActualSortie();
    EXPECT_THAT(world.draws, ElementsAre(kUntouched));
  }
};

TEST_F(Sortie, ANewBossVariesByAFifthAndOneInFiveIsSpecial) {
  struct Case {
    std::deque<int> draws;
    int hitPoints;
    int specialType;
  };
  // Each unit drawn adds a hundredth to 48,000: 2,399,999 adds 23,999. The special roll counts out
  // of 1,000, so 1199 stands for 199 and falls below the 200 needed.
  const Case cases[] = {
      {{0, 200, 999}, 48'000, -1},
      {{2'399'999, 999, 999}, 71'999, -1},
      {{2'400'000, 1199, 17, 999}, 96'000, 8},
  };
  for (const Case& c : cases) {
    data.sortieBossHp = 0;
    fly(c.draws);
    EXPECT_EQ(data.sortieBossHp, c.hitPoints);
    EXPECT_EQ(data.sortieSpecialType, c.specialType);
    EXPECT_EQ(data.sortieIsSpecial, c.specialType >= 0);
  }
}

TEST_F(Sortie, ARetryHalvesTheBossAndARollEqualToTheChanceLoses) {
  data.sortieBossHp = 1251;  // half of it equals a new ship's attack
  // Leftover pay from an earlier win, which a loss has to clear.
  data.sortieMoney = data.sortieMedals = 1;
  fly({500});
  EXPECT_EQ(data.sortieChance, 50);
  EXPECT_EQ(data.sortieMoney + data.sortieMedals, 0);
  EXPECT_THAT(world.writes, IsEmpty());

  data.sortieBossHp = 1251;
  fly({499});
  EXPECT_EQ(data.sortieMoney, 750'000);
  const GameData next = reloaded();
  EXPECT_EQ(next.bnkBal, 755'000);
  EXPECT_EQ(next.raidMyMedalCnt, 500);
  EXPECT_EQ(next.raidMyKillCnt, 1);
}

TEST_F(Sortie, TheChosenShipsFightersAndTheCrewsCount) {
  data.sortieShipIdx = 2;
  data.raidShipLv[2] = 3;
  data.raidFitrLv[2] = 2;
  data.raidFitrCnt[2] = 3;
  data.raidCrews[Crew::ShipAttack].raidCrewLv = 50;
  data.raidCrews[Crew::FighterAttack].raidCrewLv = 25;
  data.raidCrews[Crew::MedalBonus].raidCrewLv = 25;
  fly({0, 0, 7, 0});
  EXPECT_FLOAT_EQ(data.sortieChance, 100 * 5500.0F / (5500 + 96'000));
  EXPECT_EQ(data.sortieMedals, 10'000);

  fly({0});  // the retry meets the same special boss
  EXPECT_EQ(data.raidMyMedalCnt, 20'000);
}

TEST_F(Sortie, EachRetryCostsFiveHundredCubesMoreUntilANewSortieBegins) {
  data.smpTbl[kQuantumCube].smpCnt = 1'400;
  world.draws = {0, 999, 999};
  rules::launchSortie(data);
  EXPECT_EQ(data.sortieBossHp, 48'000);
  EXPECT_TRUE(data.sortieIsFirst);

  rules::offerSortieRetry(data);
  EXPECT_EQ(rules::sortieRetryPrice(data).amount, 500);
  world.draws = {999};
  EXPECT_EQ(rules::retrySortie(data), std::nullopt);
  EXPECT_EQ(data.sortieBossHp, 24'000);
  EXPECT_TRUE(data.sortieIsRetry);
  EXPECT_FALSE(data.sortieIsFirst);
  EXPECT_EQ(reloaded().smpTbl[kQuantumCube].smpCnt, 900);

  rules::offerSortieRetry(data);
  // The shortfall names the whole price of 1,000, not the 100 cubes missing from the 900 held.
  const rules::Shortfall refused{rules::Currency::Cubes, 1'000};
  EXPECT_EQ(rules::retrySortie(data), refused);
  EXPECT_EQ(data.sortieBossHp, 24'000);
  EXPECT_EQ(reloaded().smpTbl[kQuantumCube].smpCnt, 900);

  world.draws = {0, 999, 0};
  rules::launchSortie(data);
  EXPECT_FALSE(data.sortieIsRetry);
  EXPECT_EQ(data.sortieBossHp, 48'000);
  rules::offerSortieRetry(data);
  EXPECT_EQ(rules::sortieRetryPrice(data).amount, 500);
}

}  // namespace

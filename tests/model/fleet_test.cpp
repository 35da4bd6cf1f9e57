/*
 * Tests the raid fleet: upgrading ships and fighters, filling a formation, sending a ship out and
 * supplying it afterwards. Scramble turns a ready ship into a supplying one and notes the time;
 * the supply then runs from that time against `world.clock`, or is cut short with cubes. A
 * purchase short of money or cubes answers with a Shortfall, whereas one beyond the last level or
 * place throws std::out_of_range.
 */
#include "model/rules/fleet.h"

#include <gmock/gmock.h>

#include "model/rules/raid.h"
#include "support/game_fixture.h"

namespace {

using rules::Currency;
using rules::FleetUnit;
using rules::Shortfall;

class Fleet : public GameFixture {
 protected:
  // A reference into `data`, so a test can assign the balance through it.
  std::int64_t& cubes() { return data.smpTbl[kQuantumCube].smpCnt; }
};

TEST_F(Fleet, AnUpgradeCostsTheNextLevelsPriceToTheLastCoin) {
  for (const FleetUnit unit : {FleetUnit::Ship, FleetUnit::Fighter}) {
    // Both levels go through data.set because the last check of the loop reads the unit that
    // wasn't upgraded from the reloaded copy. They are also put back to 4 for the second round.
    data.set(data.raidShipLv[3], 4);
    data.set(data.raidFitrLv[3], 4);
    const std::int64_t price = unit == FleetUnit::Ship ? 24'000'000 : 12'000'000;
    EXPECT_EQ(rules::upgradePrice(data, 3, unit), price);

    data.bnkBal = price - 1;
    EXPECT_EQ(rules::upgrade(data, 3, unit), (Shortfall{Currency::Money, price}));
    EXPECT_EQ(rules::unitLevel(data, 3, unit), 4);

    data.bnkBal = price;
    EXPECT_EQ(rules::upgrade(data, 3, unit), std::nullopt);
    const GameData next = reloaded();
    EXPECT_EQ(next.bnkBal, 0);
    EXPECT_EQ(rules::unitLevel(next, 3, unit), 5);
    EXPECT_EQ(rules::unitLevel(next, 3, unit == FleetUnit::Ship ? FleetUnit::Fighter : FleetUnit::Ship), 4);
  }
}

TEST_F(Fleet, NothingIsSoldAboveTheTopLevel) {
  data.raidShipLv[0] = kTopLevel;
  // More than a 32-bit integer holds, and ample money, so the throw comes from the level alone and
  // must happen before anything is charged.
  data.bnkBal = 4'000'000'000;
  EXPECT_THROW((void)rules::upgrade(data, 0, FleetUnit::Ship), std::out_of_range);
  EXPECT_EQ(data.bnkBal, 4'000'000'000);
}

TEST_F(Fleet, FightersJoinUpToFiveInFormationAtRisingPrices) {
  // Exactly the sum of the four prices, so the balance ends at zero.
  data.bnkBal = 1'800'000'000;
  for (const std::int64_t price : {100'000'000, 200'000'000, 500'000'000, 1'000'000'000}) {
    EXPECT_EQ(rules::fighterPrice(data, 1), price);
    EXPECT_EQ(rules::addFighter(data, 1), std::nullopt);
  }
  EXPECT_EQ(reloaded().raidFitrCnt[1], 4);
  // The formation counts the first fighter too, which raidFitrCnt leaves out: 4 added make 5.
  EXPECT_EQ(rules::formationSize(data, 1), 5);
  EXPECT_TRUE(rules::isFormationComplete(data, 1));
  EXPECT_EQ(data.bnkBal, 0);
  // The bank is empty by now, yet this throws instead of naming a Shortfall: a full formation is
  // noticed before the money.
  EXPECT_THROW((void)rules::addFighter(data, 1), std::out_of_range);
  EXPECT_EQ(rules::formationSize(data, 0), 1);
}

TEST_F(Fleet, AFighterShortOfMoneyChangesNothing) {
  data.bnkBal = 99'999'999;
  EXPECT_EQ(rules::addFighter(data, 0), (Shortfall{Currency::Money, 100'000'000}));
  EXPECT_EQ(data.raidFitrCnt[0], 0);
  EXPECT_EQ(data.bnkBal, 99'999'999);
}

TEST_F(Fleet, OneFightersAttackCarriesTheAirforceBonusOnly) {
  data.raidFitrLv[0] = 3;
  // The two added fighters and the ShipAttack level below must not enter the result, which is for
  // a single fighter.
  data.raidFitrCnt[0] = 2;
  data.raidCrews[Crew::FighterAttack].raidCrewLv = 10;
  data.raidCrews[Crew::ShipAttack].raidCrewLv = 50;
  EXPECT_FLOAT_EQ(rules::oneFighterAttack(data, 0), 600);
}

TEST_F(Fleet, TheSupplyTakesHalfAnHourLessThirtySecondsACaptainsLevel) {
  EXPECT_EQ(rules::supplySeconds(data), 1800);
  // 30 levels of 30 seconds take 900 off the 1800.
  data.raidCrews[Crew::SupplyTime].raidCrewLv = 30;
  EXPECT_EQ(rules::supplySeconds(data), 900);
}

TEST_F(Fleet, AScrambleSendsAReadyShipAgainstANewBoss) {
  // Leftovers of an earlier sortie, all of which the new one has to clear.
  data.sortieShipIdx = 2;
  data.sortieBossHp = 7;
  data.sortieIsRetry = true;
  data.sortieRetryCnt = 3;
  world.draws = {0, 999, 999};  // a weak boss, not special, and a lost fight
  EXPECT_TRUE(rules::scramble(data));
  EXPECT_EQ(data.sortieBossHp, 48'000);
  EXPECT_FALSE(data.sortieIsRetry);
  EXPECT_TRUE(data.sortieIsFirst);
  EXPECT_EQ(data.sortieRetryCnt, 0);
  EXPECT_EQ(data.sortieMoney, 0);
  const GameData next = reloaded();
  EXPECT_EQ(next.raidShipStat[2], ShipState::Supplying);
  EXPECT_EQ(next.raidShipLastT[2], world.clock);
  EXPECT_EQ(next.raidShipStat[1], ShipState::Ready);

  // These draws would do for another sortie, but the ship is still being supplied. All three
  // remain, so the refusal comes before the first draw.
  world.draws = {0, 999, 0};
  EXPECT_FALSE(rules::scramble(data));
  EXPECT_EQ(world.draws.size(), 3U);
}

TEST_F(Fleet, FinishingNowCostsCubesOnlyWhileTheSupplyLasts) {
  data.raidShipStat[0] = ShipState::Supplying;
  // 1799 of the 1800 seconds have passed. The last second still costs the full 300 cubes.
  data.raidShipLastT[0] = static_cast<int>(world.clock) - 1799;
  EXPECT_EQ(rules::supplyLeft(data, 0), 1);
  cubes() = 299;
  EXPECT_EQ(rules::finishSupplyNow(data, 0), (Shortfall{Currency::Cubes, 300}));
  EXPECT_EQ(data.raidShipStat[0], ShipState::Supplying);

  cubes() = 300;
  EXPECT_EQ(rules::finishSupplyNow(data, 0), std::nullopt);
  EXPECT_EQ(reloaded().smpTbl[kQuantumCube].smpCnt, 0);
  EXPECT_EQ(reloaded().raidShipStat[0], ShipState::Ready);
  EXPECT_EQ(rules::supplyLeft(data, 0), 0);

  // Over for an hour: nothing to pay, and no time below zero.
  data.raidShipStat[0] = ShipState::Supplying;
  // 5400 seconds ago is 3600 past the end, and the time left is held at 0 rather than -3600.
  // Finishing then works with no cubes at all.
  data.raidShipLastT[0] = static_cast<int>(world.clock) - 5400;
  EXPECT_EQ(rules::supplyLeft(data, 0), 0);
  EXPECT_EQ(rules::supplyFinishPrice(data, 0), 0);
  EXPECT_EQ(rules::finishSupplyNow(data, 0), std::nullopt);
  EXPECT_EQ(reloaded().raidShipStat[0], ShipState::Ready);
  EXPECT_EQ(data.smpTbl[kQuantumCube].smpCnt, 0);
}

}  // namespace

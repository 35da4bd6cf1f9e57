/*
 * Checks the raid fleet: when raids open, what ships and crew levels cost, and when a ship has
 * finished its supply. Purchases report a shortfall and change nothing when the balance is too
 * small, but throw when there is nothing left to buy, so callers have to ask isFleetComplete or
 * isCrewAtTop first. Supply is not counted down: updateSupply compares the stored start time with
 * the clock and saves the change to Ready.
 */
#include "model/rules/raid.h"

#include <utility>

#include <gmock/gmock.h>

#include "support/game_fixture.h"

namespace {

using rules::Currency;
using rules::Shortfall;

class Raid : public GameFixture {
 protected:
  void setCubes(std::int64_t cubes) { data.smpTbl[kQuantumCube].smpCnt = cubes; }
  // Both fields are saved, so that a reloaded game finds the ship supplying too. A negative
  // secondsAgo puts the start into the future.
  void startSupply(int ship, std::int64_t secondsAgo) {
    data.raidShipStat[ship] = ShipState::Supplying;
    data.raidShipLastT[ship] = static_cast<int>(world.clock - secondsAgo);
    data.save(data.raidShipStat[ship], data.raidShipLastT[ship]);
  }
};

TEST_F(Raid, OpensFromFloor100) {
  for (const auto& [floor, isOpen] : {std::pair{2, false}, {99, false}, {100, true}, {1001, true}}) {
    data.curFlr = floor;
    EXPECT_EQ(rules::isRaidOpen(data), isOpen) << floor;
  }
}

TEST_F(Raid, ShipsCostMoreCubesEachAndTheLastCompletesTheFleet) {
  // Each ship costs 800 more than the one before. The cubes cover exactly the four prices, 8000 in
  // all, so the balance has to end at 0.
  setCubes(800 + 1600 + 2400 + 3200);
  for (const std::int64_t price : {800, 1600, 2400, 3200}) {
    EXPECT_EQ(rules::nextShipPrice(data), price);
    EXPECT_EQ(rules::addShip(data), std::nullopt);
  }
  EXPECT_TRUE(rules::isFleetComplete(data));
  EXPECT_THROW((void)rules::addShip(data), std::logic_error);
  const GameData next = reloaded();
  EXPECT_EQ(next.raidShipCnt, 4);
  EXPECT_EQ(next.smpTbl[kQuantumCube].smpCnt, 0);
}

TEST_F(Raid, AShipThatCannotBePaidInFullChangesNothing) {
  setCubes(799);
  // The shortfall names the full price of 800, not the one cube that is missing.
  EXPECT_EQ(rules::checkAddShip(data), (Shortfall{Currency::Cubes, 800}));
  EXPECT_EQ(rules::addShip(data), (Shortfall{Currency::Cubes, 800}));
  EXPECT_EQ(data.raidShipCnt, 0);
  EXPECT_EQ(data.smpTbl[kQuantumCube].smpCnt, 799);
  EXPECT_THAT(world.writes, testing::IsEmpty());
}

TEST_F(Raid, TheFleetCaptainShortensTheSupply) {
  // Each level takes 30 seconds off the 1800: level 10 leaves 1800 - 300 = 1500.
  for (const auto& [level, seconds] : {std::pair{0, 1800}, {1, 1770}, {10, 1500}, {30, 900}}) {
    data.raidCrews[Crew::SupplyTime].raidCrewLv = level;
    EXPECT_EQ(rules::supplySeconds(data), seconds) << level;
  }
}

TEST_F(Raid, AShipIsReadyOnlyOnceMoreThanItsSupplyTimeHasPassed) {
  data.raidCrews[Crew::SupplyTime].raidCrewLv = 1;
  // Exactly the supply time has passed, which is not yet enough; one second more makes the ship
  // ready.
  startSupply(2, 1770);
  const rules::SupplyClock waiting = rules::updateSupply(data, 2);
  EXPECT_FALSE(waiting.isReady);
  EXPECT_EQ(waiting.elapsed, 1770);
  EXPECT_EQ(waiting.duration, 1770);
  EXPECT_EQ(reloaded().raidShipStat[2], ShipState::Supplying);

  world.clock += 1;
  EXPECT_TRUE(rules::updateSupply(data, 2).isReady);
  EXPECT_EQ(reloaded().raidShipStat[2], ShipState::Ready);
}

TEST_F(Raid, AClockSetBackLeavesTheShipSupplying) {
  startSupply(0, -60);
  const rules::SupplyClock clock = rules::updateSupply(data, 0);
  EXPECT_FALSE(clock.isReady);
  // The negative time is reported as it is, so whoever shows elapsed has to expect values below 0.
  EXPECT_EQ(clock.elapsed, -60);
}

TEST_F(Raid, CrewLevelsCostMedalsByTheLevelTheyReach) {
  data.raidCrews[Crew::SupplyTime].raidCrewLv = 3;
  // The price follows the level to be reached, not the present one: going from 3 to 4 costs 4 *
  // 500 = 2000.
  EXPECT_EQ(rules::crewLevelPrice(data, Crew::SupplyTime), 2000);

  data.raidMyMedalCnt = 2000 - 1;
  EXPECT_EQ(rules::raiseCrewLevel(data, Crew::SupplyTime), (Shortfall{Currency::Medals, 2000}));
  EXPECT_THAT(world.writes, testing::IsEmpty());

  data.raidMyMedalCnt = 2000;
  EXPECT_EQ(rules::raiseCrewLevel(data, Crew::SupplyTime), std::nullopt);
  const GameData next = reloaded();
  EXPECT_EQ(next.raidCrews[Crew::SupplyTime].raidCrewLv, 4);
  EXPECT_EQ(next.raidMyMedalCnt, 0);
}

TEST_F(Raid, ACrewStopsAtItsTopLevel) {
  t_raid_crew& officer = data.raidCrews[Crew::MedalBonus];
  officer.raidCrewLv = officer.maxLv - 1;
  // Each crew has its own price per level. This one pays 350 for each level of the one it reaches,
  // and the medals cover the last step exactly.
  data.raidMyMedalCnt = 350 * 25;
  EXPECT_EQ(rules::raiseCrewLevel(data, Crew::MedalBonus), std::nullopt);
  EXPECT_TRUE(rules::isCrewAtTop(data, Crew::MedalBonus));
  EXPECT_EQ(data.raidMyMedalCnt, 0);
  EXPECT_THROW((void)rules::raiseCrewLevel(data, Crew::MedalBonus), std::logic_error);
}

}  // namespace

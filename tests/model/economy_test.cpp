/*
 * Tests the game's clockwork: drilling through floors, collecting samples, storage, patrols and
 * autosave. updateGame(dt) moves the game on by dt seconds, while updateUI() counts refreshes and
 * returns the texts of the top bar. A tick of zero seconds recalculates flags without adding time.
 * Many expected numbers follow from a new game, which begins on floor 2 with 5,000 money and
 * drills 240 points a second.
 */
#include "model/rules/economy.h"

#include <gmock/gmock.h>

#include "support/game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Economy : public GameFixture {
 protected:
  void run(int ticks, float dt) {
    for (int tick = 0; tick < ticks; ++tick) {
      data.updateGame(dt);
    }
  }

  // The floor is set first because the need depends on it. The points alone do nothing: the tick
  // must add at least one whole point, and a quarter second does.
  void clearFloor(int floor) {
    data.curFlr = floor;
    data.gamDrlPts = static_cast<std::int64_t>(rules::floorNeed(data));
    data.updateGame(0.25F);
  }

  void refresh(int times) {
    for (int call = 0; call < times; ++call) {
      data.updateUI();
    }
  }
};

TEST_F(Economy, ANewGameClearsItsFirstFloorAfter75QuarterSeconds) {
  // 74 ticks of 60 points make 4440, and one more reaches the 4500 that floor 2 needs.
  run(74, 0.25F);
  EXPECT_EQ(data.curFlr, 2);
  EXPECT_EQ(data.gamDrlPts, 4440);
  EXPECT_EQ(data.gamTotSec, 18);
  EXPECT_EQ(data.smpTbl[0].smpCnt, 1);
  // 18.5 s at 10 points make 185: one sample for 100 and 85 carried.
  EXPECT_EQ(data.smpTbl[0].smpCltPtsCnt, 85);
  EXPECT_EQ(data.smpTbl[3].smpCltPtsCnt, 0);
  EXPECT_THAT(world.writes, IsEmpty());

  run(1, 0.25F);
  EXPECT_TRUE(data.floorAdvanced);
  EXPECT_EQ(reloaded().curFlr, 3);
  EXPECT_THAT(world.writes, ElementsAre("curFlr", "flush", "gamDrlPts", "flush"));
  EXPECT_THAT(world.notices, ElementsAre("best floor 3"));
}

TEST_F(Economy, ALongFrameClearsOneFloorAndDropsTheRest) {
  // 240,000 points would pay for several floors, since floor 3 needs 9,000.
  data.updateGame(1000);
  EXPECT_EQ(data.curFlr, 3);
  EXPECT_EQ(data.gamDrlPts, 0);
}

TEST_F(Economy, PointsFromOutsideCountOnlyOnceTheTickAddsAWholePoint) {
  data.gamDrlPts = 1'000'000;
  // 0.003 s adds 0.72 of a point, which is kept as a fraction; the second tick makes 1.44, and the
  // floor is cleared.
  data.updateGame(0.003F);
  EXPECT_EQ(data.curFlr, 2);
  data.updateGame(0.003F);
  EXPECT_EQ(data.curFlr, 3);
}

TEST_F(Economy, TheFastestRobotDrillsMoreThan32BitsInOneTick) {
  data.drlLvl = data.bdyLvl = data.turLvl = kTopLevel;
  data.drlEnhLvl = data.bdyEnhLvl = data.turEnhLvl = kTopEnhanceLevel;
  hire(Specialist::DrillEngineer, 300);
  hire(Specialist::BodyEngineer, 300);
  hire(Specialist::TurbineEngineer, 300);
  data.cashLaserLvl = 10;
  EXPECT_FLOAT_EQ(rules::drillRate(data), 2 * 30'050.0F * 46 * 22.8F * 46);
  data.cashLaserStat = LaserState::Firing;
  // Without this the game stops after floor 1000. Floor 30,000 needs 96e9 points, so this tick
  // does not clear it.
  data.isEndless = true;
  data.curFlr = 30'000;

  data.updateGame(1);
  // About 3.2e10: the firing laser at level 10 makes the rate eleven times as high. Neighbouring
  // floats are 2048 apart here, hence the wide tolerance and no fraction left.
  EXPECT_NEAR(static_cast<double>(data.gamDrlPts), 11 * 2 * 30'050.0 * 46 * 22.8 * 46, 1e4);
  EXPECT_EQ(data.drlPtsFrac, 0);
}

TEST_F(Economy, TheNeedGrowsInBandsAndThenTurnsFlat) {
  // The factor is floor - 1 up to 1000 and the floor itself from 1001; after 30,000 the need drops
  // to 180 million.
  const std::pair<int, double> cases[] = {
      {2, 4500},     {100, 99 * 4500},        {101, 100 * 6000}, {1000, 999 * 8e5},     {1001, 1001 * 8e5},
      {10'000, 8e9}, {10'001, 10'001 * 16e5}, {30'000, 96e9},    {30'001, 180'000'000},
  };
  for (const auto& [floor, need] : cases) {
    data.curFlr = floor;
    EXPECT_EQ(rules::floorNeed(data), static_cast<float>(need)) << floor;
  }
}

TEST_F(Economy, PassingAFloorFinishesItsMissionAndReportsItsAchievementEverAfter) {
  clearFloor(199);
  EXPECT_EQ(data.achiTbl[18].achistat, ACHI_CLAIMABLE);
  EXPECT_EQ(data.achiTbl[22].achistat, ACHI_IN_PROGRESS);
  clearFloor(200);
  EXPECT_EQ(reloaded().achiTbl[22].achistat, ACHI_CLAIMABLE);
  clearFloor(201);
  const std::string report = "achievement " + data.gpgsAchiId[0];
  EXPECT_THAT(world.notices,
              ElementsAre("best floor 200", report, "best floor 201", report, "best floor 202"));
}

TEST_F(Economy, TimeStandsStillBetweenTheLastFloorAndTheEnding) {
  clearFloor(1000);
  EXPECT_TRUE(data.endingDue);
  // Taking the flag away does not restart time; the endless game does.
  data.endingDue = false;
  run(10, 1);
  EXPECT_EQ(data.gamTotSec, 0);

  data.isEndless = true;
  clearFloor(1001);
  EXPECT_EQ(data.curFlr, 1002);
  EXPECT_FALSE(data.endingDue);
}

TEST_F(Economy, CollectionMayOverfillTheStorageOnceAndThenStops) {
  data.smpTbl[0].smpCnt = 199;
  data.smpTbl[kQuantumCube].smpCnt = 1'000'000;
  data.updateGame(0);
  EXPECT_FALSE(data.isCarFull);
  data.updateGame(40);  // reaches floor 3: 600 points for each of three kinds
  EXPECT_TRUE(data.isCarFull);
  // Capacity is 200 and is tested before collecting, so 199 lets all 8 in and 207 lets none. The
  // million cubes take no space.
  EXPECT_EQ(data.getTotalSampleCountExcptQCube(), 199 + 6 + 1 + 1);
  data.updateGame(40);
  EXPECT_EQ(data.getTotalSampleCountExcptQCube(), 207);
}

TEST_F(Economy, DronesCompoundTheCarriedPointsEveryTick) {
  data.smpTbl[1].smpCltPtsCnt = 100;
  run(2, 0);
  EXPECT_EQ(data.smpTbl[1].smpCltPtsCnt, 100);
  data.cashCaDronCnt = 6;
  hire(Specialist::CarrierEngineer, 5);
  // Ten percent more at each tick, even one of no length: 100, 110, 121.
  run(2, 0);
  EXPECT_FLOAT_EQ(data.smpTbl[1].smpCltPtsCnt, 121);
}

TEST_F(Economy, SpecialistsScaleOnlyTheirOwnShare) {
  data.solLvl = 3;
  data.solEnhLvl = 1;
  data.solCnt = 2;
  data.cashSArmsLvl = 2;
  data.spelTbl[Specialist::RedFox].spelLv = 50;  // not hired
  hire(Specialist::LadyHawk, 10);
  hire(Specialist::IronShark, 10);  // no fifth place in the squad yet
  hire(Specialist::DoctorSuperArms, 4);
  EXPECT_FLOAT_EQ(data.getSoldierPowerWithSpecialistBonus(false), 220 * 4.4F);
  // The super arms are added after the scaling: 968 + 2400, not 4.4 times both.
  EXPECT_FLOAT_EQ(data.getSoldierPowerWithSpecialistBonus(true), 220 * 4.4F + 2400);

  data.carEnhLvl = 1;
  EXPECT_EQ(rules::storageCapacity(data), 200'200);
  hire(Specialist::MotorEngineer, 25);
  EXPECT_EQ(rules::storageCapacity(data), 550'550);
}

TEST_F(Economy, EverythingIsMaxedOnlyWhenAllFiveLevelsAre) {
  for (int* level : {&data.drlLvl, &data.bdyLvl, &data.turLvl, &data.carLvl, &data.solLvl}) {
    // Also restores the level lowered in the round before.
    data.drlLvl = data.bdyLvl = data.turLvl = data.carLvl = data.solLvl = kTopLevel;
    data.updateGame(0);
    EXPECT_TRUE(data.isAllMaxed);
    *level = kTopLevel - 1;
    data.updateGame(0);
    EXPECT_FALSE(data.isAllMaxed);
  }
}

TEST_F(Economy, TheTopBarShowsMoneyFloorProgressAndStorage) {
  TopBarTexts bar = data.updateUI();
  EXPECT_THAT((std::array{bar.money, bar.floor, bar.floorProgress, bar.storage}),
              ElementsAre("5,000", "2F", " 0.000%", " 0.0%"));
  EXPECT_FALSE(bar.isStorageFull);

  data.gamDrlPts = 1500;
  data.drlPtsFrac = 0.5F;
  data.smpTbl[14].smpCnt = 200;
  data.updateGame(0);
  bar = data.updateUI();
  // 1500.5 of 4500: without the fraction it would read 33.333%.
  EXPECT_EQ(bar.floorProgress, "33.344%");
  EXPECT_EQ(bar.storage, "100.0%");
  EXPECT_TRUE(bar.isStorageFull);
}

TEST_F(Economy, APatrolIsDoneOneSecondAfterItsShortenedTime) {
  data.cashPShipLvl = 10;
  world.clock += 900;
  refresh(1);
  EXPECT_FALSE(data.isPatDone);  // nor do the locked areas count, which set out long ago
  world.clock += 1;
  refresh(1);
  EXPECT_TRUE(data.isPatDone);
}

TEST_F(Economy, TheAutosaveFollowsItsNoticeEvery600Refreshes) {
  // The refresh that saves already counts towards the next 600, so the second round needs one
  // quiet call fewer: 1 + 598 + 1.
  for (const int quietCalls : {599, 598}) {
    data.autoSaved = false;
    world.writes.clear();
    refresh(quietCalls);
    EXPECT_FALSE(data.autoSaved);
    refresh(1);
    EXPECT_TRUE(data.autoSaved);
    EXPECT_THAT(world.writes, IsEmpty());
    refresh(1);
    EXPECT_THAT(world.writes, testing::Contains("gamTotSec"));
  }
}

}  // namespace

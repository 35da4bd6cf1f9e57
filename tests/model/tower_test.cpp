// The rules that the tower runs: doors, super zombies and their fights, the detectors, the laser, firewall
// bombs, supply boxes and what the operator says on the way down.

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "model/rules/bombs.h"
#include "model/rules/briefings.h"
#include "model/rules/detectors.h"
#include "model/rules/doors.h"
#include "model/rules/fight.h"
#include "model/rules/floor_events.h"
#include "model/rules/laser.h"
#include "model/rules/super_zombies.h"
#include "model/rules/waves.h"
#include "support/game_fixture.h"
#include "text/text.h"

namespace {

class Tower : public GameFixture {
 protected:
  // Runs the seconds up to the next wave and that wave.
  rules::BossWave nextWave() {
    // 74 ticks bring nobody and the 75th is the wave. Each call ends right on a wave, so calls can
    // follow one another without resetting anything.
    for (int second = 1; second < 75; ++second) {
      EXPECT_TRUE(rules::tickSuperZombies(data).arrived.empty());
    }
    return rules::tickSuperZombies(data);
  }

  void placeSuperZombie(int floor) {
    // The floor's flag, its arrival time and the total have to change together, because starting a
    // fight takes one off bossZmbCnt. The floor must lie between 1 and 1000, as floorAt() returns
    // null elsewhere.
    data.floorAt(floor)->hasBoss = true;
    data.floorAt(floor)->bossTime = data.gamTotSec;
    ++data.bossZmbCnt;
  }
};

TEST_F(Tower, AWaveGrowsWithTheDepthUpToFive) {
  const struct {
    int floor;
    // The size is (floor - 1) / 5 in whole numbers, capped at five: 25 gives 24 / 5 = 4 and 26
    // gives 5.
    int superZombies;
  } cases[] = {{5, 0}, {6, 1}, {25, 4}, {26, 5}, {5000, 5}};
  for (const auto& c : cases) {
    data.curFlr = c.floor;
    data.bossZmbCnt = 0;
    // Super zombies from the case before would still hold their floors, so the tower is emptied
    // along with the count.
    data.flrTbl = {};
    // Ten different draws, so that no two arrivals compete for the same floor.
    world.draws = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(static_cast<int>(nextWave().arrived.size()), c.superZombies) << c.floor;
    EXPECT_EQ(data.bossZmbCnt, c.superZombies) << c.floor;
  }
}

// Until the drill reaches floor 20 they all keep to floor 1, which has room for one.
TEST_F(Tower, ShallowWavesPlaceOneAndCountItOnce) {
  // Depth alone would allow (15 - 1) / 5 = 2, but the second finds floor 1 taken and must not be
  // counted.
  data.curFlr = 15;
  EXPECT_EQ(nextWave().arrived, std::vector{1});
  EXPECT_EQ(data.bossZmbCnt, 1);
  // The test moves the game clock itself, far enough past the arrival for the super zombie to
  // leave.
  data.gamTotSec = 76;
  EXPECT_EQ(nextWave().left, std::vector{1});
  // The wave that removes it does not fill the floor again; that waits for the next one.
  EXPECT_EQ(data.bossZmbCnt, 0);
  EXPECT_EQ(nextWave().arrived, std::vector{1});
  ASSERT_TRUE(rules::startFight(data, 1));
  // Starting the fight already frees the floor and lowers the count, so the next wave can use
  // floor 1 again.
  EXPECT_EQ(data.bossZmbCnt, 0);
  EXPECT_EQ(nextWave().arrived, std::vector{1});
  EXPECT_EQ(data.bossZmbCnt, 1);
}

// Its one-in-twenty roll is made only once the day's mission is open and no hyper boss is there.
TEST_F(Tower, AHyperBossComesWhileTheDaysMissionIsOpenAndNoneIsThere) {
  struct Case {
    int floor;
    bool isMissionTaken;
    int kills, present, roll;
    bool isHyper;
  };
  // The first row fixes the type of the list, so the others can be bare braces. A roll of 20
  // counts as 0 because the roll is out of twenty; nine kills still allow a hyper boss and ten do
  // not.
  for (const Case c : {Case{150, false, 0, 0, 0, true},
                       {150, false, 0, 0, 1, false},
                       {150, false, 9, 0, 20, true},
                       {99, false, 0, 0, 0, false},
                       {150, true, 0, 0, 0, false},
                       {150, false, 10, 0, 0, false},
                       {150, false, 0, 1, 0, false}}) {
    data.curFlr = c.floor;
    data.flrTbl = {};
    // With four counted and a limit of five, exactly one arrives, which leaves a single hyper roll
    // to look at.
    data.bossZmbCnt = 4;
    data.HBmissionclear = c.isMissionTaken;
    data.HBkillcount = c.kills;
    data.hBossCnt = c.present;
    // In order: the floor, the hyper roll if there is one, and a 7 that nothing should take.
    world.draws = {0, c.roll, 7};
    EXPECT_EQ(nextWave().arrived, std::vector{1}) << c.floor << c.kills << c.present << c.roll;
    EXPECT_EQ(data.floorAt(1)->isHBoss, c.isHyper) << c.floor << c.kills << c.present << c.roll;
    EXPECT_EQ(data.hBossCnt, c.present + (c.isHyper ? 1 : 0));
    // The number of draws left tells whether the roll was made at all, which isHBoss cannot: a
    // lost roll and a skipped one both leave it false.
    const bool isRolled = c.floor >= 100 && !c.isMissionTaken && c.kills < 10 && c.present == 0;
    EXPECT_EQ(world.draws.size(), isRolled ? 1U : 2U) << c.floor << c.kills << c.present;
  }
}

TEST_F(Tower, AFloorHoldsTheSuperZombieAndSurvivorsWhoseFloorsIncludeIt) {
  struct Case {
    int floor, boss, survivors;
  };
  // Super zombies change every 100 floors and survivors every 50, so 150 gives kinds 1 and 3. Kind
  // 0 is also the answer where no range fits: floor 1 lies above the first super zombie's floor
  // 20, and floor 1000 lies past the last ranges, which end at 999.
  for (const Case c :
       {Case{1, 0, 0}, {99, 0, 1}, {100, 1, 2}, {149, 1, 2}, {150, 1, 3}, {999, 9, 19}, {1000, 0, 0}}) {
    EXPECT_EQ(rules::bossKindOn(data, c.floor), c.boss) << c.floor;
    EXPECT_EQ(rules::kindOnFloor(data.survTbl, kSurvivorKindCount, c.floor), c.survivors) << c.floor;
  }
}

TEST_F(Tower, AFightDrawsPowerGiantBonusWinAndMoneyInThatOrder) {
  data.curFlr = 300;
  placeSuperZombie(250);  // kind 2: power 200, money 2,000 to 6,000
  // 40 P = 8000 hundredths: 4000 is the usual power; a giant (0 < 25 %) with bonus 8, a won roll, money.
  world.draws = {4000, 0, 8, 0, 1234};
  const std::int64_t money = data.bnkBal;
  ASSERT_TRUE(rules::startFight(data, 250));
  // The power starts at 160, a fifth below 200, and 4000 hundredths bring it back to 200; the
  // giant has twice that.
  EXPECT_FLOAT_EQ(data.bfBossPower, 400);
  EXPECT_TRUE(data.bfIsGiant);
  EXPECT_EQ(data.bfGiantBonus, 8);
  // The draw is added to the lower bound before multiplying: 3,234 * 120 = 388,080.
  EXPECT_EQ(data.bfMoney, (2000 + 1234) * 120);
  EXPECT_EQ(data.bfSdna, 3);
  EXPECT_EQ(reloaded().bnkBal, money + data.bfMoney);
  EXPECT_EQ(reloaded().bossTbl[2].bosskillCnt, 1);
  EXPECT_TRUE(world.draws.empty());
  // The fight used up the super zombie, so the same floor has none to offer a second time.
  EXPECT_FALSE(rules::startFight(data, 250));
}

TEST_F(Tower, ALostFightPaysAndCountsNothing) {
  data.curFlr = 300;
  placeSuperZombie(40);
  // Lowest power, no giant, lost roll. A loss draws no money and an ordinary super zombie no
  // bonus, so three draws are enough.
  world.draws = {0, 999, 999};
  const std::int64_t money = data.bnkBal;
  // The result says that a fight took place, not that it was won.
  ASSERT_TRUE(rules::startFight(data, 40));
  EXPECT_FALSE(data.bfIsGiant);
  // -1 stands for no bonus, since 0 could be a bonus number.
  EXPECT_EQ(data.bfGiantBonus, -1);
  EXPECT_EQ(data.bfMoney, 0);
  EXPECT_EQ(data.bfSdna, 0);
  EXPECT_EQ(reloaded().bnkBal, money);
  EXPECT_EQ(reloaded().totalszombiekill, 0);
}

// The deepest floor a super zombie can reach is 999, however deep the drill is.
TEST_F(Tower, DetectorsFindTheShallowestCubeDoorAndTheDeepestSuperZombie) {
  data.cashCuDetLvl = 1;
  data.cashBoDetLvl = 1;
  for (const int depth : {1000, 1001, 250'000}) {
    data.flrTbl = {};
    data.curFlr = depth;
    // Two doors and two super zombies each, because the detectors search in opposite directions:
    // the cube door nearest the top wins, but the super zombie nearest the bottom.
    data.floorAt(700)->door = Door::Cube;
    data.floorAt(999)->door = Door::Cube;
    data.floorAt(3)->hasBoss = true;
    data.floorAt(999)->hasBoss = true;
    rules::runDetectors(data);
    EXPECT_TRUE(data.cubeDetFound);
    EXPECT_EQ(data.cubeDetFlr, 700);
    EXPECT_TRUE(data.bossDetFound);
    EXPECT_EQ(data.bossDetFlr, 999) << depth;
  }
  // A run over an empty tower must also withdraw what the previous run found.
  data.flrTbl = {};
  rules::runDetectors(data);
  EXPECT_FALSE(data.cubeDetFound);
  EXPECT_FALSE(data.bossDetFound);
}

TEST_F(Tower, TheLaserIsReadyAfter181SecondsAndFiresFor15) {
  data.cashLaserLvl = 1;
  data.cashLaserStat = LaserState::Charging;
  data.cashLaserTime = 0;
  // The gauge is full at 180 seconds, yet the laser becomes ready only once more than 180 have
  // passed, so a full gauge does not yet mean it can fire.
  data.gamTotSec = 180;
  rules::advanceLaser(data);
  EXPECT_EQ(data.cashLaserStat, LaserState::Charging);
  EXPECT_FLOAT_EQ(rules::laserGauge(data), 1);
  data.gamTotSec = 181;
  rules::advanceLaser(data);
  EXPECT_EQ(data.cashLaserStat, LaserState::Ready);
  ASSERT_TRUE(rules::fireLaser(data));
  // Firing needs the Ready state, which the first call has just ended.
  EXPECT_FALSE(rules::fireLaser(data));
  // The same strict bound applies to firing: at 15 seconds the gauge is empty but the state holds,
  // and the 16th second ends it.
  data.gamTotSec += 15;
  rules::advanceLaser(data);
  EXPECT_EQ(data.cashLaserStat, LaserState::Firing);
  EXPECT_FLOAT_EQ(rules::laserGauge(data), 0);
  data.gamTotSec += 1;
  rules::advanceLaser(data);
  EXPECT_EQ(reloaded().cashLaserStat, LaserState::Charging);
  // The moment of the change is saved with the state, and the next charge is measured from it.
  EXPECT_EQ(reloaded().cashLaserTime, data.gamTotSec);
}

// After a crash the game clock may lie behind the laser's last change.
TEST_F(Tower, TheLaserGaugeStaysBetweenEmptyAndFull) {
  data.cashLaserLvl = 1;
  data.gamTotSec = 100;
  // The elapsed time is -50 seconds. Without limits the charging gauge would be -50 / 180, below
  // empty, and the firing gauge 1 + 50 / 15, above full.
  data.cashLaserTime = 150;
  for (const LaserState state : {LaserState::Charging, LaserState::Firing}) {
    data.cashLaserStat = state;
    rules::advanceLaser(data);
    EXPECT_EQ(data.cashLaserStat, state);
    const float gauge = rules::laserGauge(data);
    EXPECT_GE(gauge, 0);
    EXPECT_LE(gauge, 1);
  }
}

TEST_F(Tower, ABombAddsItsPointsInSixtyFourBits) {
  data.itemFWBombCnt = 1;
  // Widened before the 5 is added, as the sum would overflow a 32-bit integer. The points start
  // beyond that range, so cutting them to 32 bits anywhere on the way to the save shows.
  data.gamDrlPts = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 5;
  rules::explodeBomb(data);
  EXPECT_EQ(reloaded().gamDrlPts, std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1'000'005);
  EXPECT_EQ(reloaded().itemFWBombCnt, 0);
  // With no bomb left the call changes nothing, so the points stay where the first one put them.
  rules::explodeBomb(data);
  EXPECT_EQ(data.gamDrlPts, std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1'000'005);
}

// 170 minutes of the device's clock, less one minute for each percent of the bomb engineer.
TEST_F(Tower, TheBombMakerHandsOverItsBatchOnceItsTimeIsPast) {
  data.cashBMakeLvl = 1;
  for (const int engineerLevel : {0, 10}) {
    if (engineerLevel > 0) {
      hire(Specialist::BombEngineer, engineerLevel);
    }
    // Level 0 gives 10,200 seconds and level 10 gives 9,600.
    const int batchSeconds = 10200 - 60 * engineerLevel;
    data.cashBMakeStat = BombMakerState::Making;
    // Started exactly one batch time ago, which is not yet enough; the decrement further down adds
    // the one second that finishes it.
    data.cashBMakeTime = static_cast<int>(world.clock) - batchSeconds;
    rules::advanceBombMaker(data);
    EXPECT_EQ(data.cashBMakeStat, BombMakerState::Making) << engineerLevel;
    EXPECT_EQ(rules::collectBombs(data), std::nullopt) << engineerLevel;
    --data.cashBMakeTime;
    rules::advanceBombMaker(data);
    EXPECT_EQ(rules::collectBombs(data), data.bMakeTbl[1].value) << engineerLevel;
    // Collecting starts the next batch at once, so a second call finds nothing ready and the whole
    // batch time lies ahead again.
    EXPECT_EQ(rules::collectBombs(data), std::nullopt) << engineerLevel;
    EXPECT_EQ(rules::secondsUntilBombs(data), batchSeconds) << engineerLevel;
  }
  const GameData next = reloaded();
  // One batch from each pass of the loop.
  EXPECT_EQ(next.itemFWBombCnt, 2 * data.bMakeTbl[1].value);
  EXPECT_EQ(next.cashBMakeStat, BombMakerState::Making);
  EXPECT_EQ(next.cashBMakeTime, world.clock);
}

// A new game has no box on the last floor, but one loaded from an older save may.
TEST_F(Tower, SupplyBoxesPayByDepthOnTheLastFloorTooAndOnce) {
  // A save already below the last floor, so that floor 1000 counts as passed when the game loads.
  world.stored = {{"saved", 999}, {"curFlr", 1200}};
  GameData loaded;
  launch(loaded);
  const struct {
    int floor;
    std::int64_t money;
  } cases[] = {{5, 2000}, {10, 4000}, {1000, 400'000}};
  // The pay is 400 for each floor of depth: 5 * 400 = 2,000 and 1000 * 400 = 400,000.
  for (const auto& c : cases) {
    EXPECT_EQ(rules::openSupplyBox(loaded, c.floor), c.money) << c.floor;
    EXPECT_EQ(rules::openSupplyBox(loaded, c.floor), std::nullopt) << c.floor;
  }
  // 1005 is a multiple of five, but the floor table ends at 1000.
  EXPECT_EQ(rules::openSupplyBox(loaded, 1005), std::nullopt);
  // Another game started from the same save must not offer the opened box again.
  GameData next;
  launch(next);
  EXPECT_FALSE(next.floorAt(1000)->floorsupply);
}

// Floor 51 is the first area's entrance and floor 951 the last one's; below, the tower has no more names.
TEST_F(Tower, AnInterstitialMayFollowASupplyBoxOnAnEvenFloorOnceTheReviewWasAsked) {
  struct Case {
    bool isReviewAsked;
    int floor, draw;
    bool isShown;
  };
  data.ad_percent_supply = 30;
  // In the first row the floor is even and the draw would win, so only the missing review request
  // stops the ad. The draw must be below the percentage: 29 passes 30 and 30 does not.
  for (const Case c :
       {Case{false, 10, 0, false}, {true, 5, 0, false}, {true, 10, 29, true}, {true, 10, 30, false}}) {
    data.tutorial[Tutorial::ReviewRequest] = c.isReviewAsked;
    world.draws = {c.draw};
    EXPECT_EQ(rules::rollAdAfterSupplyBox(data, c.floor), c.isShown) << c.floor << ' ' << c.draw;
  }
}

TEST_F(Tower, ArrivalBriefingsComeOnceEachInTheirOrderAfterWhatEarnedThem) {
  using enum rules::Briefing;
  EXPECT_EQ(rules::takeBriefings(data), std::vector{Greeting});
  EXPECT_TRUE(rules::takeBriefings(data).empty());
  // Everything is earned before the next call, which shows that one call hands over all waiting
  // briefings in their fixed order.
  for (const Tutorial earned : {Tutorial::BarracksRecruited, Tutorial::WorkshopPartBuilt,
                                Tutorial::VehicleSamplesSold, Tutorial::FirstSuperDna}) {
    data.tutorial[earned] = true;
  }
  data.isEndless = true;
  EXPECT_EQ(rules::takeBriefings(data),
            (std::vector{BarracksDone, WorkshopDone, VehicleDone, ReviewRequest, EndingEpilogue}));
  // The epilogue also reports its achievement; the other briefings send no notice.
  EXPECT_EQ(world.notices, std::vector{"achievement " + data.gpgsAchiId[Achievement::Epilogue]});
  EXPECT_TRUE(rules::takeBriefings(data).empty());
  // The same flag is what rollAdAfterSupplyBox() waits for, so it has to survive a restart.
  EXPECT_TRUE(reloaded().tutorial[Tutorial::ReviewRequest]);
}

// The first door is opened for the hint; a player who found the barracks or the workshop needs none.
TEST_F(Tower, TheFirstFloorsHintOnceAndNotAtWhatThePlayerFoundAlone) {
  using enum rules::FloorHint;
  struct Case {
    int floor;
    std::optional<Tutorial> seen;
    std::optional<rules::FloorHint> hint;
  };
  for (const Case c : {Case{3, {}, FirstDoor},
                       {4, {}, Barracks},
                       {4, Tutorial::BarracksIntro, std::nullopt},
                       {5, {}, Workshop},
                       {5, Tutorial::WorkshopIntro, std::nullopt},
                       {6, {}, std::nullopt}}) {
    // Hints are remembered in the tutorial flags, so each case has to begin with none set.
    data.tutorial = {};
    data.flrTbl = {};
    data.openDoorCnt = 0;
    if (c.seen) {
      data.tutorial[*c.seen] = true;
    }
    data.curFlr = c.floor;
    EXPECT_EQ(rules::takeFloorHint(data), c.hint) << c.floor;
    EXPECT_EQ(rules::takeFloorHint(data), std::nullopt) << c.floor;
    // An empty hint compares unequal to FirstDoor, so the rows without one expect no door. Where
    // the hint does open a door, openDoorCnt must rise with it.
    EXPECT_EQ(data.floorAt(2)->door, c.hint == FirstDoor ? Door::Survivor : Door::None) << c.floor;
    EXPECT_EQ(data.openDoorCnt, c.hint == FirstDoor ? 1 : 0) << c.floor;
  }
}

TEST_F(Tower, EachAreaIsAnnouncedOnceOnTheFloorAfterItsEntrance) {
  const struct {
    int reached;
    std::optional<int> shown;
    // Names follow the first area's in floor order: (951 - 51) / 50 = 18 steps lead to the last.
    Text name;
  } cases[] = {{51, 50, Text::AreaOstrelLobby},
               {52, std::nullopt, {}},
               {951, 950, Text::AreaOstrelLobby + 18},
               {1001, std::nullopt, {}},
               {1051, std::nullopt, {}}};
  for (const auto& c : cases) {
    data.curFlr = c.reached;
    const auto area = rules::takeAreaEntered(data);
    ASSERT_EQ(area.has_value(), c.shown.has_value()) << c.reached;
    if (area) {
      // The area is given by the floor before the one reached, so 51 reports 50.
      EXPECT_EQ(area->floor, *c.shown);
      EXPECT_EQ(area->name, c.name);
      EXPECT_EQ(rules::takeAreaEntered(data), std::nullopt) << "told twice on " << c.reached;
    }
  }
  EXPECT_TRUE(reloaded().tutorial[Tutorial::LastAreaMessage]);
}

class Doors : public GameFixture {
 protected:
  // Runs the seconds up to the next wave and that wave.
  std::vector<int> nextWave() {
    // 39 quiet ticks, then the 40th is the wave. The list it returns holds the floors whose doors
    // changed, closed ones as well as opened ones.
    for (int second = 1; second < 40; ++second) {
      EXPECT_TRUE(rules::tickDoors(data).empty());
    }
    return rules::tickDoors(data);
  }
};

TEST_F(Doors, AWaveGrowsWithTheDepthUpToTen) {
  // (floor - 1) / 5 in whole numbers, capped at ten: 50 gives 9 and 51 gives 10.
  const struct {
    int floor;
    int doors;
  } cases[] = {{5, 0}, {6, 1}, {50, 9}, {51, 10}, {5000, 10}};
  for (const auto& c : cases) {
    data.curFlr = c.floor;
    data.openDoorCnt = 0;
    data.flrTbl = {};
    // Shallow cases leave draws over, which would shift the pairs of the next case.
    world.draws.clear();
    for (int door = 0; door < 10; ++door) {
      world.draws.insert(world.draws.end(), {door, 50});  // floor 2 + door, behind it survivors
    }
    EXPECT_EQ(static_cast<int>(nextWave().size()), c.doors) << c.floor;
    EXPECT_EQ(data.openDoorCnt, c.doors) << c.floor;
  }
}

// Below the main core the doors keep to floors 2 to 999, and a floor whose door is open is drawn again.
TEST_F(Doors, ADoorOpensOnAClearedFloorWithoutOneAndHoldsCubesOneTimeInFive) {
  struct Case {
    bool isCubeEvent;
    int draw;
    Door kind;
  };
  // The kind is drawn out of 100: below 20 means cubes, and the cube event raises that to 40.
  for (const Case c : {Case{false, 19, Door::Cube},
                       {false, 20, Door::Survivor},
                       {true, 39, Door::Cube},
                       {true, 40, Door::Survivor}}) {
    data.curFlr = 1200;
    data.flrTbl = {};
    data.floorAt(2)->door = Door::Survivor;
    // Nine of ten doors are open, so the wave adds just one.
    data.openDoorCnt = 9;
    data.rate2x_cubedoor = c.isCubeEvent;
    // There are 998 floors to choose from, so 998 counts as 0 and lands on floor 2, which is
    // taken. The second draw, 997, gives floor 2 + 997 = 999, and the last one is the kind.
    world.draws = {998, 997, c.draw};
    EXPECT_EQ(nextWave(), std::vector{999}) << c.draw;
    EXPECT_EQ(data.floorAt(999)->door, c.kind) << c.draw;
  }
}

// The doors of a wave still count while the next one is chosen, so it opens none and closes them all.
TEST_F(Doors, ADoorStaysOpenForOneWave) {
  data.curFlr = 6;
  EXPECT_EQ(nextWave(), std::vector{2});
  data.gamTotSec = 37;
  EXPECT_EQ(nextWave(), std::vector{2});
  EXPECT_EQ(data.floorAt(2)->door, Door::None);
  EXPECT_EQ(data.openDoorCnt, 0);
  EXPECT_EQ(nextWave(), std::vector{2});
  EXPECT_EQ(data.openDoorCnt, 1);
}

// 9 levels of 15 are 135 %: one more survivor, and a 35 % chance of a third.
TEST_F(Doors, ASurvivorDoorRescuesTheKindOfItsFloorUpToTheTotalsLimit) {
  data.curFlr = 300;
  data.totalrescue = 9999;
  hire(Specialist::RescueForce, 9);
  rules::openDoor(data, 150, Door::Survivor);
  // 34 is below the 35 % left over, so the third survivor comes; the 35 used later just misses and
  // gives two.
  world.draws = {34};
  const auto first = rules::emptyDoor(data, 150);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->survivorKind, 3);
  EXPECT_EQ(first->count, 3);
  EXPECT_TRUE(first->isFirstOfKind);
  EXPECT_EQ(data.openDoorCnt, 0);
  EXPECT_FALSE(rules::emptyDoor(data, 150));
  // 9,999 + 3 stops at 10,000, while the count of the kind has no such stop here and goes on from
  // 3 to 5.
  EXPECT_EQ(reloaded().totalrescue, 10000);
  EXPECT_EQ(reloaded().rescueTbl[3].rescueCnt, 3);
  EXPECT_TRUE(reloaded().rescueTbl[3].rescueavail);
  EXPECT_EQ(std::ranges::count(world.notices, "achievement " + data.gpgsAchiId[Achievement::Rescued10000]),
            1);

  rules::openDoor(data, 150, Door::Survivor);
  world.draws = {35};
  const auto second = rules::emptyDoor(data, 150);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->count, 2);
  EXPECT_FALSE(second->isFirstOfKind);
  EXPECT_EQ(reloaded().rescueTbl[3].rescueCnt, 5);
  EXPECT_EQ(reloaded().totalrescue, 10000);
}

TEST_F(Doors, ACubeDoorGivesOneCubeAndItsExplanationOnce) {
  data.curFlr = 300;
  for (const bool isFirst : {true, false}) {
    rules::openDoor(data, 40, Door::Cube);
    const auto found = rules::emptyDoor(data, 40);
    ASSERT_TRUE(found);
    // A cube door has no survivor kind; callers tell the two kinds of find apart by this empty
    // value.
    EXPECT_FALSE(found->survivorKind);
    EXPECT_EQ(found->count, 1);
    EXPECT_EQ(found->isFirstOfKind, isFirst);
  }
  EXPECT_EQ(reloaded().smpTbl[kQuantumCube].smpCnt, 2);
  EXPECT_TRUE(reloaded().tutorial[Tutorial::FirstCube]);
}

}  // namespace

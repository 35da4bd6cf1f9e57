/*
 * Tests buying booster levels with cubes: prices, top levels, unlocked specialists and the side
 * effects of a new level. A purchase changes the game data in place, and the checks on reloaded
 * data cover saving as well. The fixture's world records writes, which shows that a refusal stores
 * nothing.
 */
#include "model/rules/boosters.h"

#include "support/game_fixture.h"

namespace {

using rules::Booster;
using rules::Currency;

using BoostersTest = GameFixture;

TEST_F(BoostersTest, EachIsBoughtToItsTopLevelAndNoFurther) {
  struct Case {
    Booster booster;
    int GameData::*field;
    int topLevel;
    float topValue;
    // Sum over the levels: the laser's first costs 900, and its total agrees with 900 more for
    // each further level, 900 * 55 = 49,500.
    int totalPrice;
    std::optional<Specialist> unlocks{};
  };
  for (const Case& row : {
           Case{Booster::Carrier, &GameData::cashCaDronCnt, 6, 360, 18'000},
           Case{Booster::Laser, &GameData::cashLaserLvl, 10, 1000, 49'500, Specialist::LaserMaster},
           Case{Booster::Refrigerator, &GameData::cashSmpPrsLvl, 10, 200, 66'000},
           Case{Booster::CubeDetector, &GameData::cashCuDetLvl, 1, 0, 3800, Specialist::CubeFinder},
           Case{Booster::ZombieDetector, &GameData::cashBoDetLvl, 1, 0, 5800},
           Case{Booster::SuperArms, &GameData::cashSArmsLvl, 10, 10'000, 66'000, Specialist::DoctorSuperArms},
           Case{Booster::BombStrength, &GameData::cashBBstrLvl, 20, 2000, 189'000},
           Case{Booster::SearchShips, &GameData::cashPShipLvl, 10, 50, 66'000},
           Case{Booster::BombMaker, &GameData::cashBMakeLvl, 10, 10, 99'000, Specialist::BombEngineer},
       }) {
    SCOPED_TRACE(static_cast<int>(row.booster));
    // Refilled for each row, since the rows share one game.
    data.smpTbl[kQuantumCube].smpCnt = 1'000'000;
    // More attempts than the highest top level, 20. The extra ones must neither report a shortfall
    // nor cost anything, or the balance below would be too low.
    for (int attempt = 0; attempt < 25; ++attempt) {
      EXPECT_FALSE(rules::buyBoosterLevel(data, row.booster).shortfall);
    }
    const GameData saved = reloaded();
    EXPECT_EQ(saved.*row.field, row.topLevel);
    EXPECT_EQ(rules::boosterState(saved, row.booster).value, row.topValue);
    EXPECT_EQ(rules::balance(saved, Currency::Cubes), 1'000'000 - row.totalPrice);
    EXPECT_TRUE(!row.unlocks || saved.spelTbl[*row.unlocks].spelisOKtoGet);
  }
}

TEST_F(BoostersTest, OneCubeShortRefusesTheWholePrice) {
  data.smpTbl[kQuantumCube].smpCnt = 899;
  const rules::BoosterPurchase purchase = rules::buyBoosterLevel(data, Booster::Laser);
  EXPECT_FALSE(purchase.raised);
  // The shortfall names the full price of 900, not the one cube that is missing.
  EXPECT_EQ(purchase.shortfall, (rules::Shortfall{Currency::Cubes, 900}));
  EXPECT_TRUE(world.writes.empty());
}

TEST_F(BoostersTest, ALevelRechargesTheLaserAndFinishesABatchOfBombs) {
  // Enough for the two first levels: 900 for the laser, which leaves 1800 for the bomb maker.
  rules::grant(data, Currency::Cubes, 2700);
  data.set(data.cashLaserStat, LaserState::Firing);
  data.set(data.cashLaserTime, 77);
  data.set(data.cashBMakeTime, 77);
  EXPECT_TRUE(rules::buyBoosterLevel(data, Booster::Laser).raised);
  EXPECT_TRUE(rules::buyBoosterLevel(data, Booster::BombMaker).raised);

  const GameData saved = reloaded();
  EXPECT_EQ(saved.cashLaserStat, LaserState::Charging);
  EXPECT_EQ(saved.cashLaserTime, 0);
  EXPECT_EQ(saved.cashBMakeStat, BombMakerState::Ready);
  EXPECT_EQ(saved.cashBMakeTime, 0);
}

TEST_F(BoostersTest, ADetectorAboveLevelOneIsStillInstalled) {
  // Two packages, to take the detector past level 1, the top that buying reaches.
  data.givePackage(PACKAGE_STARTER);
  data.givePackage(PACKAGE_STARTER);
  EXPECT_EQ(rules::boosterState(data, Booster::CubeDetector).nextPrice, std::nullopt);
  EXPECT_FALSE(rules::isStarterPackOffered(data));
}

}  // namespace

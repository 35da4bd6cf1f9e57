/*
 * Tests selling and exchanging goods, upgrading the four kinds of equipment, and buying soldiers
 * and enhancements. A test sets balances and levels straight in `data`, calls a rule, then checks
 * the answer, `data` and often the copy from reloaded(). Rules that take money or cubes for a
 * purchase answer with a Shortfall when refused and with nothing on success, so EXPECT_FALSE marks
 * a purchase that went through. The Shortfall names the full price, not the missing part.
 */
#include <limits>

#include <gmock/gmock.h>

#include "model/rules/barracks.h"
#include "model/rules/cargo.h"
#include "model/rules/enhancements.h"
#include "model/rules/upgrades.h"
#include "support/game_fixture.h"

namespace rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EquipmentFixture : public GameFixture {
 protected:
  std::int64_t& held(int kind) { return data.smpTbl[kind].smpCnt; }

  // Reads the reloaded copy, so a mission counts here once its new state was saved. The indexes
  // keep the order of achiTbl, which the ElementsAre checks rely on.
  std::vector<int> finishedMissions() {
    std::vector<int> finished;
    for (const t_achievement& mission : reloaded().achiTbl) {
      if (mission.achistat == ACHI_CLAIMABLE) {
        finished.push_back(mission.idx);
      }
    }
    return finished;
  }

  // Gives exactly the cubes the build costs at the present levels. The assertion needs a void
  // function, and its failure leaves this helper but not the calling test.
  void buildWithCubes(Equipment equipment) {
    held(kQuantumCube) = buildNowPrice(data, equipment);
    ASSERT_FALSE(buildNow(data, equipment));
  }
};

using Cargo = EquipmentFixture;
using Upgrades = EquipmentFixture;
using Barracks = EquipmentFixture;
using Enhancements = EquipmentFixture;

// 16'777'217 is 2^24 + 1, which a float can't hold. Without a booster it comes back exact; at
// level 5 it is rounded to 16'777'216 and doubled to 33'554'432.
TEST_F(Cargo, TheBoosterAddsToAValueInSinglePrecision) {
  EXPECT_EQ(saleValue(data, 0, 16'777'217), 16'777'217);
  data.cashSmpPrsLvl = 1;
  // Seven at 3 apiece make 21; a fifth more is 25.2, cut to 25.
  EXPECT_EQ(saleValue(data, 1, 7), 25);
  data.cashSmpPrsLvl = 5;
  EXPECT_EQ(saleValue(data, 0, 16'777'217), 33'554'432);
}

TEST_F(Cargo, AnAbsurdHoardSellsForTheMostThereIs) {
  // At a price of two or more the proceeds and the money already banked go beyond 64 bits, so the
  // balance must stop at the maximum instead of wrapping.
  held(14) = std::numeric_limits<std::int64_t>::max() / 2;
  sellAll(data, 14);
  EXPECT_EQ(data.bnkBal, std::numeric_limits<std::int64_t>::max());
}

TEST_F(Cargo, ATenthIsRoundedDownAndEvenAnEmptySaleSendsTheVehicleOff) {
  held(1) = 9;
  EXPECT_EQ(sellTenth(data, 1), 0);
  EXPECT_TRUE(data.isSmpSold);

  // A tenth of 19 is one piece, sold for 3: 18 stay aboard and the bank goes from 5000 to 5003.
  held(1) = 19;
  EXPECT_EQ(sellTenth(data, 1), 3);
  EXPECT_EQ(reloaded().smpTbl[1].smpCnt, 18);
  EXPECT_EQ(reloaded().bnkBal, 5003);
}

TEST_F(Cargo, AnExchangeAsksForCubesFirstAndMayFillTheVehicleExactly) {
  constexpr int kKind = 6;  // 150 for 5 cubes, in a vehicle that takes 200
  held(0) = 51;
  held(kQuantumCube) = 4;
  EXPECT_EQ(exchangeCubes(data, kKind).shortfall, (Shortfall{Currency::Cubes, 5}));

  // 51 aboard and 150 more would make 201, one over the limit. With 4 cubes the same load was
  // refused for the cubes, which shows which check comes first.
  held(kQuantumCube) = 5;
  EXPECT_TRUE(exchangeCubes(data, kKind).lacksRoom);
  EXPECT_THAT(world.writes, IsEmpty());

  held(0) = 50;
  EXPECT_EQ(exchangeCubes(data, kKind).gained, 150);
  EXPECT_EQ(reloaded().smpTbl[kKind].smpCnt, 150);
  EXPECT_EQ(held(kQuantumCube), 0);
  EXPECT_FALSE(data.isSmpSold);
}

TEST_F(Cargo, TheStatedCapacityCountsTheEnhancementAndTheEngineer) {
  data.carEnhLvl = 1;
  // The vehicle's own 200 and 200'000 from the enhancement. The engineer's 5 levels of 10 percent
  // then raise that sum by half, to 300'300.
  EXPECT_EQ(statedCapacity(data), 200'200);
  hire(Specialist::MotorEngineer, 5);
  data.spelTbl[Specialist::MotorEngineer].effectPerLevel = 10;
  EXPECT_EQ(statedCapacity(data), 300'300);
}

TEST_F(Upgrades, EachTrackKeepsItsOwnPlanAndLevel) {
  const std::map<Equipment, std::pair<bool GameData::*, int GameData::*>> fields{
      {Equipment::Vehicle, {&GameData::isNxtCarPln, &GameData::carLvl}},
      {Equipment::Drill, {&GameData::isNxtDrlPln, &GameData::drlLvl}},
      {Equipment::Body, {&GameData::isNxtBdyPln, &GameData::bdyLvl}},
      {Equipment::Turbine, {&GameData::isNxtTurPln, &GameData::turLvl}}};
  for (const auto& [equipment, field] : fields) {
    data.bnkBal = 99;
    EXPECT_EQ(buyPlan(data, equipment), (Shortfall{Currency::Money, 100}));
    EXPECT_FALSE(hasPlan(data, equipment));

    data.bnkBal = 100;
    EXPECT_FALSE(buyPlan(data, equipment));
    EXPECT_TRUE(reloaded().*field.first);
    EXPECT_EQ(data.bnkBal, 0);

    held(0) = 1;
    EXPECT_TRUE(buildOfMaterials(data, equipment));
    EXPECT_FALSE(reloaded().*field.first);
    EXPECT_EQ(reloaded().*field.second, 2);
  }
}

TEST_F(Upgrades, ABuildTakesAllThreeMaterialsOrNone) {
  data.carLvl = 3;
  held(3) = 2'500;
  held(4) = 1'000;
  // One piece short of the 300 needed, while the other two materials suffice: all three must be
  // checked before one is taken.
  held(5) = 299;
  EXPECT_FALSE(buildOfMaterials(data, Equipment::Vehicle));
  EXPECT_THAT(world.writes, IsEmpty());

  held(5) = 300;
  EXPECT_TRUE(buildOfMaterials(data, Equipment::Vehicle));
  EXPECT_THAT((std::array{held(3), held(4), held(5)}), ElementsAre(500, 0, 0));
}

TEST_F(Upgrades, BuildingNowChargesForTheWholeMaterialsAndUsesNone) {
  data.drlLvl = 2;
  held(0) = 50;
  held(1) = 20;
  held(kQuantumCube) = 9;
  EXPECT_EQ(buildNow(data, Equipment::Drill), (Shortfall{Currency::Cubes, 10}));
  EXPECT_EQ(data.drlLvl, 2);

  held(kQuantumCube) = 10;
  EXPECT_FALSE(buildNow(data, Equipment::Drill));
  EXPECT_THAT((std::array{held(0), held(1), held(kQuantumCube)}), ElementsAre(50, 20, 0));
  EXPECT_EQ(data.drlLvl, 3);
}

TEST_F(Upgrades, AVehicleFinishesTheMissionsOfItsLevelAndThoseBelow) {
  data.carLvl = 4;
  buildWithCubes(Equipment::Vehicle);
  EXPECT_THAT(finishedMissions(), ElementsAre(4, 15));
}

TEST_F(Upgrades, ThePowerMissionsCountTheEngineersAndTheTableRatingDoesNot) {
  data.drlLvl = 2;
  data.bdyLvl = 2;
  buildWithCubes(Equipment::Turbine);
  EXPECT_THAT(finishedMissions(), IsEmpty());

  // Back to level 1, so that the same build runs again with the drill engineer as the one
  // difference.
  data.turLvl = 1;
  hire(Specialist::DrillEngineer, 1);
  buildWithCubes(Equipment::Turbine);
  EXPECT_THAT(finishedMissions(), ElementsAre(3));
  // Drill, body and turbine at level 2 rate 560, and 420 with the drill at 1 instead. The hired
  // engineer adds nothing to either.
  EXPECT_EQ(tableRatingWith(data, Equipment::Turbine, 2), 560);
  EXPECT_EQ(tableRatingWith(data, Equipment::Drill, 1), 420);
}

TEST_F(Barracks, EachRecruitMakesTheSpecialistOfHisPlaceDrawable) {
  const std::array<std::pair<std::int64_t, Specialist>, 4> recruits{{{100, Specialist::JackMcLaine},
                                                                     {100'000, Specialist::LadyHawk},
                                                                     {10'000'000, Specialist::MrBloodJacket},
                                                                     {100'000'000, Specialist::IronShark}}};
  // The rows must stay in this order, because a recruitment moves the price and the specialist on
  // to the next place. The mission check runs before each of the four, so three recruits can't
  // have finished mission 28.
  for (const auto& [price, specialist] : recruits) {
    data.bnkBal = price - 1;
    EXPECT_EQ(recruit(data), (Shortfall{Currency::Money, price}));
    EXPECT_FALSE(data.spelTbl[specialist].spelisOKtoGet);
    EXPECT_THAT(finishedMissions(), IsEmpty());

    data.bnkBal = price;
    EXPECT_FALSE(recruit(data));
    EXPECT_TRUE(reloaded().spelTbl[specialist].spelisOKtoGet);
  }
  EXPECT_TRUE(isSquadComplete(reloaded()));
  EXPECT_THAT(finishedMissions(), ElementsAre(28));
}

TEST_F(Barracks, ALevelFinishesItsMissionAndThoseBelow) {
  data.solLvl = 8;
  EXPECT_EQ(raiseSoldierLevel(data), (Shortfall{Currency::Money, 400'000'000}));
  data.bnkBal = 400'000'000;
  EXPECT_FALSE(raiseSoldierLevel(data));
  EXPECT_EQ(reloaded().solLvl, 9);
  EXPECT_THAT(finishedMissions(), ElementsAre(0, 14, 25, 38, 50, 62));
}

TEST_F(Enhancements, EachRaisesItsOwnLevelAtARisingPrice) {
  const std::array fields{&GameData::carEnhLvl, &GameData::drlEnhLvl, &GameData::bdyEnhLvl,
                          &GameData::turEnhLvl, &GameData::solEnhLvl};
  // `row` indexes `fields` and is also cast to the enumeration, so the array must follow the
  // enumeration's order and hold kEnhancementCount entries.
  for (int row = 0; row < kEnhancementCount; ++row) {
    const auto enhancement = static_cast<Enhancement>(row);
    data.bnkBal = 500'000'000;
    EXPECT_FALSE(enhance(data, enhancement));
    EXPECT_EQ(enhance(data, enhancement), (Shortfall{Currency::Money, 600'000'000}));
    EXPECT_EQ(reloaded().*fields[row], 1);
  }
}

}  // namespace
}  // namespace rules

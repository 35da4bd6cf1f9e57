/*
 * Tells a booster's level, effect and next price, and sells the next level. The level field is
 * found through one table of member pointers, while effect and price come from that booster's own
 * table in GameData. A purchase takes its price from boosterState(), spends the cubes, raises the
 * level and then sets up what the booster needs besides its level.
 */
#include "model/rules/boosters.h"

#include <array>
#include <utility>

#include "model/rules/specialists.h"

namespace rules {
namespace {

// In the order of the Booster enumerators, whose values are the indices: SuperArms is 5 and finds
// cashSArmsLvl. A new booster needs its field at the matching place here.
constexpr std::array<int GameData::*, kBoosterCount> kLevelFields{
    &GameData::cashCaDronCnt, &GameData::cashLaserLvl, &GameData::cashSmpPrsLvl,
    &GameData::cashCuDetLvl,  &GameData::cashBoDetLvl, &GameData::cashSArmsLvl,
    &GameData::cashBBstrLvl,  &GameData::cashPShipLvl, &GameData::cashBMakeLvl};

int GameData::*levelField(Booster booster) {
  return kLevelFields[static_cast<std::size_t>(booster)];
}

template <typename Steps>
BoosterState onSteps(const Steps& steps, int level) {
  // Row n holds the effect of level n and the price of reaching it from n - 1. With six rows,
  // level 4 offers the price in row 5, and level 5 offers none.
  const bool hasNext = std::cmp_less(level + 1, steps.size());
  return {level, static_cast<float>(steps[level].value),
          hasNext ? std::optional(steps[level + 1].price) : std::nullopt};
}

BoosterState ofDetector(const std::array<int, 2>& prices, int level) {
  return {level, 0, level == 0 ? std::optional(prices[1]) : std::nullopt};
}

void applySideEffects(GameData& data, Booster booster) {
  switch (booster) {
    case Booster::Laser:
      // Every laser purchase starts the charge over, so a laser that is firing stops, and
      // drillRate() loses its bonus until it fires again.
      data.set(data.cashLaserStat, LaserState::Charging);
      data.set(data.cashLaserTime, 0);
      makeDrawable(data, Specialist::LaserMaster);
      break;
    case Booster::CubeDetector: makeDrawable(data, Specialist::CubeFinder); break;
    case Booster::SuperArms: makeDrawable(data, Specialist::DoctorSuperArms); break;
    case Booster::BombMaker:
      data.set(data.cashBMakeStat, BombMakerState::Ready);
      data.set(data.cashBMakeTime, 0);
      makeDrawable(data, Specialist::BombEngineer);
      break;
    default: break;
  }
}

}  // namespace

BoosterState boosterState(const GameData& data, Booster booster) {
  const int level = data.*levelField(booster);
  switch (booster) {
    case Booster::Carrier: return onSteps(data.caDronTbl, level);
    case Booster::Laser: return onSteps(data.laserTbl, level);
    case Booster::Refrigerator: return onSteps(data.smpPrsTbl, level);
    case Booster::CubeDetector: return ofDetector(data.cuDetPrice, level);
    case Booster::ZombieDetector: return ofDetector(data.boDetPrice, level);
    case Booster::SuperArms: return onSteps(data.sArmsTbl, level);
    case Booster::BombStrength: return onSteps(data.bBstrTbl, level);
    case Booster::SearchShips: return onSteps(data.pShipTbl, level);
    case Booster::BombMaker: break;
  }
  return onSteps(data.bMakeTbl, level);
}

bool isDetector(Booster booster) {
  return booster == Booster::CubeDetector || booster == Booster::ZombieDetector;
}

bool isStarterPackOffered(const GameData& data) {
  return data.cashCuDetLvl == 0 && data.cashBoDetLvl == 0;
}

BoosterPurchase buyBoosterLevel(GameData& data, Booster booster) {
  const auto price = boosterState(data, booster).nextPrice;
  if (!price) {
    return {};
  }
  if (const auto shortfall = spend(data, {Currency::Cubes, *price})) {
    return {.shortfall = shortfall};
  }
  // Comes after the payment, so that a shortfall leaves the level as it was.
  data.add(data.*levelField(booster), 1);
  applySideEffects(data, booster);
  return {.raised = true, .shortfall = {}};
}

}  // namespace rules

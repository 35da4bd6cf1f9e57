/*
 * Advances the game by one time step and works out the powers, needs and capacities behind it.
 * GameData::updateGame() counts the time, drills, and collects samples while the vehicle has room.
 * Fractions of seconds, drill points and samples are kept between ticks, so that short steps lose
 * nothing. The power functions multiply the upgrades by the specialists' factors and only read the
 * state.
 */
#include "model/rules/economy.h"

#include <algorithm>

#include "model/numbers.h"
#include "model/rules/missions.h"
#include "model/rules/specialists.h"

namespace rules {
namespace {

struct EndlessBand {
  int lastFloor;
  double needPerFloor;
};
// In rising order, because floorNeed() takes the first band that reaches the floor.
constexpr std::array<EndlessBand, 3> kEndlessBands{
    {{10'000, 800'000}, {20'000, 1'600'000}, {30'000, 3'200'000}}};
constexpr float kNeedBeyondBands = 180'000'000;

struct FloorAchievement {
  int clearedFloor;
  Achievement achievement;
};
constexpr std::array<FloorAchievement, 3> kFloorAchievements{
    {{200, Achievement::Floor200}, {500, Achievement::Floor500}, {900, Achievement::Floor900}}};

float enhancedPower(const t_robot_part& part, int enhanceLevel) {
  return part.stat + static_cast<float>(enhanceLevel * kEnhancedPartPower);
}

// Moves the whole part of `fraction` into `total`, and says whether there was one.
bool carry(float& fraction, std::int64_t& total) {
  if (fraction < 1) {
    return false;
  }
  // A fraction of 2.75 adds 2 to the total and keeps 0.75 for the next tick.
  const std::int64_t whole = wholePart(fraction);
  fraction -= static_cast<float>(whole);
  total = saturatingAdd(total, whole);
  return true;
}

// Points beyond the need are dropped, so a tick clears one floor at most.
void advanceFloor(GameData& data) {
  // Comes first, because the missions, the achievements and the best floor below all go by the new
  // floor.
  data.add(data.curFlr, 1);
  data.floorAdvanced = true;
  data.set(data.gamDrlPts, 0);
  finishMissions(data, MissionGoal::Floor, data.curFlr);
  for (const FloorAchievement& step : kFloorAchievements) {
    // The floor being drilled is not cleared yet, so Floor200 is reported on reaching 201, and
    // again with each later floor.
    if (data.curFlr > step.clearedFloor) {
      reportAchievement(data, step.achievement);
    }
  }
  if (data.curFlr == kFloorCount + 1) {
    data.endingDue = true;
  }
  data.surroundings().submitBestFloor(data.curFlr);
}

void drill(GameData& data, float seconds) {
  data.drlPtsFrac += drillRate(data) * seconds;
  if (carry(data.drlPtsFrac, data.gamDrlPts) && static_cast<float>(data.gamDrlPts) >= floorNeed(data)) {
    advanceFloor(data);
  }
}

// The drones multiply the carried points too, so their bonus compounds from tick to tick.
void collect(t_sample& sample, float points, float droneFactor) {
  // With 10 points left over, 90 new ones and a factor of 1.5, the sum is 150. At 100 points a
  // unit, that gives one sample and leaves 50.
  sample.smpCltPtsCnt = (sample.smpCltPtsCnt + points) * droneFactor;
  if (sample.smpCltPtsCnt >= sample.ptsPerUnit) {
    const std::int64_t units = wholePart(sample.smpCltPtsCnt / sample.ptsPerUnit);
    sample.smpCltPtsCnt -= sample.ptsPerUnit * static_cast<float>(units);
    sample.smpCnt += units;
  }
}

void collectSamples(GameData& data, float seconds) {
  const float pointsPerFloor = seconds * data.getSoldierPowerWithSpecialistBonus(false);
  const float extraDrones = data.caDronTbl[data.cashCaDronCnt].extraDrones;
  // The specialist strengthens only the drones' share: 20 percent with a factor of 1.5 gives 1.3.
  const float droneFactor = 1 + extraDrones / 100 * specialistFactor(data, Specialist::CarrierEngineer);
  for (int kind = 0; kind < kCargoKindCount; ++kind) {
    t_sample& sample = data.smpTbl[kind];
    if (data.curFlr >= sample.firstFlr) {
      // Counts the floors reached so far that hold the kind, the current one included. For a kind
      // on floors 10 to 20, that is 3 at floor 12 and 11 from floor 20 on.
      const int floors = std::min(data.curFlr, sample.lastFlr) - sample.firstFlr + 1;
      collect(sample, pointsPerFloor * static_cast<float>(floors), droneFactor);
    }
  }
}

}  // namespace

float drillPower(const GameData& data) {
  // Levels count from 1 and table rows from 0. The same holds for the body, turbine, vehicle and
  // soldier tables.
  return enhancedPower(data.drlTbl[data.drlLvl - 1], data.drlEnhLvl) *
         specialistFactor(data, Specialist::DrillEngineer);
}

float bodyPower(const GameData& data) {
  return enhancedPower(data.bdyTbl[data.bdyLvl - 1], data.bdyEnhLvl) *
         specialistFactor(data, Specialist::BodyEngineer);
}

float turbineMultiplier(const GameData& data) {
  const float enhancement = static_cast<float>(data.turEnhLvl) * kEnhancedTurbineMultiplier;
  return (data.turTbl[data.turLvl - 1].stat + enhancement) *
         specialistFactor(data, Specialist::TurbineEngineer);
}

float robotPower(const GameData& data) {
  return (drillPower(data) + bodyPower(data)) * turbineMultiplier(data);
}

float drillRate(const GameData& data) {
  const float rate = robotPower(data);
  if (data.cashLaserStat == LaserState::Firing) {
    // The laser's value is a percentage, so 50 makes the rate one and a half times as high.
    return rate * (1 + data.laserTbl[data.cashLaserLvl].value / 100);
  }
  return rate;
}

float floorNeed(const GameData& data) {
  // Floors with a row state their own need. The bands serve the floors beyond: floor 15,000 would
  // need 15,000 times 1,600,000 points.
  if (const t_floor* floor = data.floorAt(data.curFlr)) {
    return floor->drlPtsNeed;
  }
  for (const EndlessBand& band : kEndlessBands) {
    if (data.curFlr <= band.lastFloor) {
      return static_cast<float>(data.curFlr * band.needPerFloor);
    }
  }
  return kNeedBeyondBands;
}

std::int64_t vehicleCapacity(const GameData& data) {
  return data.carTbl[data.carLvl - 1].capacity + data.carEnhLvl * kEnhancedCapacity;
}

std::int64_t storageCapacity(const GameData& data) {
  const std::int64_t capacity = vehicleCapacity(data);
  // Without the specialist the capacity stays an integer and is spared the rounding of a float.
  if (!data.spelTbl[Specialist::MotorEngineer].spelisOpen) {
    return capacity;
  }
  return wholePart(static_cast<float>(capacity) * specialistFactor(data, Specialist::MotorEngineer));
}

bool awaitsEnding(const GameData& data) {
  return data.curFlr > kFloorCount && !data.isEndless;
}

void beginEndlessMode(GameData& data) {
  data.set(data.isEndless, true);
}

}  // namespace rules

void GameData::updateGame(float dt) {
  // Time, drilling and collecting all stand still after the last floor until beginEndlessMode() is
  // called.
  if (rules::awaitsEnding(*this)) {
    return;
  }
  const float seconds = timeScale * dt;
  secFrac += seconds;
  rules::carry(secFrac, gamTotSec);
  rules::drill(*this, seconds);
  // Goes by the state after the previous tick. The tick that fills the vehicle is not cut short,
  // so the stock can end above the capacity, and after a sale collecting resumes one tick later.
  if (!isCarFull) {
    rules::collectSamples(*this, seconds);
  }
  isCarFull = getTotalSampleCountExcptQCube() >= rules::storageCapacity(*this);
  isAllMaxed = std::min({drlLvl, bdyLvl, turLvl, carLvl, solLvl}) >= kTopLevel;
}

float GameData::getSoldierPowerWithSpecialistBonus(bool withSupportArms) const {
  const float soldier =
      solTbl[solLvl - 1].power + static_cast<float>(solEnhLvl * rules::kEnhancedSoldierPower);
  float power = 0;
  // solCnt leaves out the first member: 0 still gives one fighter and 3 gives four, up to
  // kMaxSquadSize.
  for (int member = 0; member <= solCnt && member < kMaxSquadSize; ++member) {
    power += soldier * rules::combatFactor(*this, rules::kSquadSpecialists[member]);
  }
  if (withSupportArms) {
    power += sArmsTbl[cashSArmsLvl].value * rules::combatFactor(*this, Specialist::DoctorSuperArms);
  }
  return power;
}

std::int64_t GameData::getTotalSampleCountExcptQCube() const {
  std::int64_t total = 0;
  // Covers the same kinds that collectSamples() fills, so the sum can be held against
  // storageCapacity().
  for (int kind = 0; kind < kCargoKindCount; ++kind) {
    total += smpTbl[kind].smpCnt;
  }
  return total;
}

/*
 * Raises the vehicle and the robot's parts along one shared path. kTracks maps each Equipment to
 * its members in GameData; only the vehicle, whose table has rows of another type, is handled
 * apart. Building with samples and building with cubes both end in raiseLevel, which uses up the
 * plan and reports to the missions. Neither asks for the plan itself; hasPlan tells a caller
 * whether it is held.
 */
#include "model/rules/upgrades.h"

#include <algorithm>

#include "model/rules/missions.h"
#include "model/rules/specialists.h"

namespace rules {
namespace {

// Where a piece of equipment keeps its progress.
struct Track {
  int GameData::*level;
  bool GameData::*hasPlan;
  std::array<t_robot_part, kTopLevel> GameData::*parts;  // null for the vehicle
};

constexpr NamedArray<Track, Equipment, 4> kTracks{{{
    {&GameData::carLvl, &GameData::isNxtCarPln, nullptr},
    {&GameData::drlLvl, &GameData::isNxtDrlPln, &GameData::drlTbl},
    {&GameData::bdyLvl, &GameData::isNxtBdyPln, &GameData::bdyTbl},
    {&GameData::turLvl, &GameData::isNxtTurPln, &GameData::turTbl},
}}};

// Not for the vehicle, whose table pointer is null. Level 1 is row 0, and at() throws beyond the
// table.
float statAt(const GameData& data, Equipment part, int level) {
  return (data.*kTracks[part].parts).at(level - 1).stat;
}

// The missions count the specialists, but not the enhancements.
float powerForMissions(const GameData& data) {
  const auto stat = [&data](Equipment part) { return statAt(data, part, levelOf(data, part)); };
  const float drill = stat(Equipment::Drill) * specialistFactor(data, Specialist::DrillEngineer);
  const float body = stat(Equipment::Body) * specialistFactor(data, Specialist::BodyEngineer);
  return (drill + body) * stat(Equipment::Turbine) * specialistFactor(data, Specialist::TurbineEngineer);
}

void raiseLevel(GameData& data, Equipment equipment) {
  // The level goes up first, because the mission figures below are read from the new level.
  data.add(data.*kTracks[equipment].level, 1);
  data.set(data.*kTracks[equipment].hasPlan, false);
  if (equipment == Equipment::Vehicle) {
    finishMissions(data, MissionGoal::VehicleLevel, data.carLvl);
  } else {
    finishMissions(data, MissionGoal::RobotPower, powerForMissions(data));
  }
}

Price planPrice(const GameData& data, Equipment equipment) {
  return {Currency::Money, nextLevel(data, equipment).planPrice};
}

}  // namespace

int levelOf(const GameData& data, Equipment equipment) {
  return data.*kTracks[equipment].level;
}

EquipmentLevel describeLevel(const GameData& data, Equipment equipment, int level) {
  if (equipment == Equipment::Vehicle) {
    const t_car& car = data.carTbl.at(level - 1);
    return {car.nameTextId, static_cast<double>(car.capacity), car.price, car.mat};
  }
  const t_robot_part& part = (data.*kTracks[equipment].parts).at(level - 1);
  return {part.nameTextId, part.stat, part.price, part.mat};
}

EquipmentLevel nextLevel(const GameData& data, Equipment equipment) {
  return describeLevel(data, equipment, levelOf(data, equipment) + 1);
}

bool hasPlan(const GameData& data, Equipment equipment) {
  return data.*kTracks[equipment].hasPlan;
}

std::optional<Shortfall> checkPlan(const GameData& data, Equipment equipment) {
  return checkFunds(data, planPrice(data, equipment));
}

std::optional<Shortfall> buyPlan(GameData& data, Equipment equipment) {
  const auto shortfall = spend(data, planPrice(data, equipment));
  if (!shortfall) {
    data.set(data.*kTracks[equipment].hasPlan, true);
  }
  return shortfall;
}

std::int64_t missingSamples(const GameData& data, const t_material& material) {
  // Holding 50 where 30 are needed gives max(-20, 0) = 0, so a surplus never shows as a negative
  // shortage.
  return std::max<std::int64_t>(material.count - data.smpTbl[material.smpIdx].smpCnt, 0);
}

bool hasMaterials(const GameData& data, Equipment equipment) {
  const Materials materials = nextLevel(data, equipment).materials;
  return std::all_of(materials.begin(), materials.end(),
                     [&data](const t_material& material) { return missingSamples(data, material) == 0; });
}

bool buildOfMaterials(GameData& data, Equipment equipment) {
  // Every material is checked before one is taken, so a shortage cannot leave a build half paid.
  if (!hasMaterials(data, equipment)) {
    return false;
  }
  for (const t_material& material : nextLevel(data, equipment).materials) {
    data.add(data.smpTbl[material.smpIdx].smpCnt, -material.count);
  }
  // Must follow the loop: once the level is raised, nextLevel would name the materials of the
  // level after.
  raiseLevel(data, equipment);
  return true;
}

std::int64_t buildNowPrice(const GameData& data, Equipment equipment) {
  const auto [first, second, third] = nextLevel(data, equipment).materials;
  return data.getReqCubeForMaterials(first, second, third);
}

std::optional<Shortfall> buildNow(GameData& data, Equipment equipment) {
  const auto shortfall = spend(data, {Currency::Cubes, buildNowPrice(data, equipment)});
  if (!shortfall) {
    raiseLevel(data, equipment);
  }
  return shortfall;
}

double tableRatingWith(const GameData& data, Equipment equipment, int level) {
  if (equipment == Equipment::Vehicle) {
    return describeLevel(data, equipment, level).rating;
  }
  // Only the part in question takes the given level. With a drill of 10, a body of 20 and a
  // turbine of 2 the robot rates (10 + 20) * 2 = 60; asking for a drill level with stat 15 gives
  // 70.
  const auto stat = [&](Equipment part) {
    return statAt(data, part, part == equipment ? level : levelOf(data, part));
  };
  return (stat(Equipment::Drill) + stat(Equipment::Body)) * stat(Equipment::Turbine);
}

}  // namespace rules

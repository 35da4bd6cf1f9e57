/*
 * Sells squad places and soldier levels for money. Each purchase spends first and, if that falls
 * short, returns before touching the count or level. Otherwise it raises the saved value and then
 * reports the new one to the missions.
 */
#include "model/rules/barracks.h"

#include "model/rules/missions.h"
#include "model/rules/specialists.h"

namespace rules {
namespace {

Price nextLevelPrice(const GameData& data) {
  // Level L is row L - 1, so the current level indexes the next one's row: at level 3, solTbl[3]
  // is level 4.
  return {Currency::Money, data.solTbl.at(data.solLvl).price};
}

}  // namespace

int squadSize(const GameData& data) {
  return data.solCnt + 1;
}

bool isSquadComplete(const GameData& data) {
  return squadSize(data) >= kMaxSquadSize;
}

std::int64_t recruitPrice(const GameData& data) {
  return data.solCntPrice.at(data.solCnt + 1);
}

std::optional<Shortfall> checkRecruit(const GameData& data) {
  return checkFunds(data, {Currency::Money, recruitPrice(data)});
}

std::optional<Shortfall> recruit(GameData& data) {
  if (const auto shortfall = spend(data, {Currency::Money, recruitPrice(data)})) {
    return shortfall;
  }
  data.add(data.solCnt, 1);
  // The size already counts the recruit: the first purchase makes it 2 and opens slot 1. Earlier
  // slots are gone over again.
  for (int slot = 1; slot < squadSize(data); ++slot) {
    makeDrawable(data, kSquadSpecialists[slot]);
  }
  finishMissions(data, MissionGoal::SquadSize, squadSize(data));
  return std::nullopt;
}

std::optional<Shortfall> checkSoldierLevel(const GameData& data) {
  return checkFunds(data, nextLevelPrice(data));
}

std::optional<Shortfall> raiseSoldierLevel(GameData& data) {
  if (const auto shortfall = spend(data, nextLevelPrice(data))) {
    return shortfall;
  }
  data.add(data.solLvl, 1);
  finishMissions(data, MissionGoal::SoldierLevel, data.solLvl);
  return std::nullopt;
}

float squadTablePower(const GameData& data, int level, int size) {
  return data.solTbl.at(level - 1).power * static_cast<float>(size);
}

}  // namespace rules

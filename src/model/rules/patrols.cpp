/*
 * Takes each patrol area from running to finished, and back to running when it is collected.
 * Whether a patrol is over is read from its stored state or from the device clock, so a collection
 * need not wait for notePatrolsRunOut(). Finishing early only marks the area; collectPatrol() does
 * the paying, and what it pays depends on the level of the area's scout.
 */
#include "model/rules/patrols.h"

#include <algorithm>
#include <cstdint>

#include "model/numbers.h"
#include "model/rules/patrol_clock.h"

namespace rules {
namespace {

constexpr int kFirstAreaWithItems = 2;

std::int64_t rollMoney(GameData& data, const t_patrol_area& area, int level) {
  const float spread = static_cast<float>(area.spreadPct) / 100;
  const float base = static_cast<float>(area.moneyBase * level);
  const std::int64_t low = wholePart((1 - spread) * base);
  const std::int64_t high = wholePart((1 + spread) * base);
  // With no spread the two ends meet, and the low end is paid without a roll.
  if (high <= low) {
    return low;
  }
  return low + data.random(static_cast<int>(std::min<std::int64_t>(high - low, INT32_MAX)));
}

// The whole hundreds of the chance are sure finds; the rest is the chance of one more.
int rollItems(GameData& data, const t_patrol_area& area, int level) {
  const float chance = area.itemChance + area.itemChancePerLv * static_cast<float>(level);
  const int sure = wholePart<int>(chance / 100);
  // A chance of 250 gives 2 sure items and a rest of 50, so a third turns up on half of the rolls.
  const int rest = wholePart<int>(chance - static_cast<float>(100 * sure));
  return sure + (data.random(100) < rest ? 1 : 0);
}

}  // namespace

int scoutLevel(const GameData& data, int area) {
  return data.spelTbl[data.patTbl[area].scout].spelLv;
}

std::int64_t patrolSecondsLeft(const GameData& data, int area) {
  const t_patrol_area& row = data.patTbl[area];
  return patrolDuration(data, row) + row.patAreastartSec - data.getPresentTimeSecFromDevice();
}

bool isPatrolOver(const GameData& data, int area) {
  const t_patrol_area& row = data.patTbl[area];
  // The stored state counts first, so a finished patrol stays over even if the device clock is set
  // back.
  return row.patAreastat == PATROL_FINISHED || hasPatrolRunOut(data, row);
}

void notePatrolsRunOut(GameData& data) {
  for (t_patrol_area& row : data.patTbl) {
    if (row.patAreastat == PATROL_RUNNING && hasPatrolRunOut(data, row)) {
      data.set(row.patAreastat, PATROL_FINISHED);
    }
  }
}

std::int64_t finishNowPrice(const GameData& data, int area) {
  if (isPatrolOver(data, area)) {
    return 0;
  }
  // With 150 seconds left there are 2 whole minutes, so the price is 2 * 3 + 1 = 7 cubes; under a
  // minute it is 1.
  return patrolSecondsLeft(data, area) / 60 * 3 + 1;
}

std::optional<Shortfall> finishPatrolNow(GameData& data, int area, std::int64_t quoted) {
  t_patrol_area& row = data.patTbl[area];
  if (row.patAreastat == PATROL_LOCKED) {
    return std::nullopt;
  }
  // Checked again here because the time may have run out since the price was quoted.
  if (!isPatrolOver(data, area)) {
    if (auto shortfall = spend(data, {Currency::Cubes, std::max<std::int64_t>(quoted, 0)})) {
      return shortfall;
    }
  }
  data.set(row.patAreastat, PATROL_FINISHED);
  return std::nullopt;
}

std::optional<PatrolHaul> collectPatrol(GameData& data, int area) {
  if (!isPatrolOver(data, area)) {
    return std::nullopt;
  }
  t_patrol_area& row = data.patTbl[area];
  // The area restarts before anything is paid, so a second call straight after finds it running
  // and pays nothing.
  data.set(row.patAreastat, PATROL_RUNNING);
  data.set(row.patAreastartSec, data.getPresentTimeSecFromDevice());
  data.isPatDone = false;

  const int level = scoutLevel(data, area);
  PatrolHaul haul;
  haul.money = rollMoney(data, row, level);
  grant(data, Currency::Money, haul.money);
  haul.item = data.random(2) == 0 ? PatrolItem::Bombs : PatrolItem::Trackers;
  if (area >= kFirstAreaWithItems) {
    haul.items = rollItems(data, row, level);
    grant(data, haul.item == PatrolItem::Bombs ? Currency::Bombs : Currency::Trackers, haul.items);
  }
  haul.cubes = row.cubesPerLv * level;
  grant(data, Currency::Cubes, haul.cubes);
  haul.adDue = area != 0;
  return haul;
}

}  // namespace rules

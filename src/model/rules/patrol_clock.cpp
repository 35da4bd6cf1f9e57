/*
 * Works out how long a patrol lasts after the ship table's percentage cut, and compares that with
 * the device clock.
 */
#include "model/rules/patrol_clock.h"

#include "model/numbers.h"

namespace rules {

std::int64_t patrolDuration(const GameData& data, const t_patrol_area& area) {
  const float share = 1 - data.pShipTbl[data.cashPShipLvl].value / 100;
  return wholePart(share * static_cast<float>(area.duration));
}

bool hasPatrolRunOut(const GameData& data, const t_patrol_area& area) {
  // At exactly the full duration the patrol still counts as running.
  return area.patAreastat != PATROL_LOCKED &&
         data.getPresentTimeSecFromDevice() - area.patAreastartSec > patrolDuration(data, area);
}

}  // namespace rules

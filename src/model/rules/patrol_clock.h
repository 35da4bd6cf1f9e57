#pragma once

#include <cstdint>

#include "model/game_data.h"

namespace rules {

// Device seconds that a patrol of the area takes, after the searcher's cut.
[[nodiscard]] std::int64_t patrolDuration(const GameData& data, const t_patrol_area& area);

// The area is open and more than its duration has passed since its patrol set out.
[[nodiscard]] bool hasPatrolRunOut(const GameData& data, const t_patrol_area& area);

}  // namespace rules

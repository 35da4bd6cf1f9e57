#pragma once

#include <optional>

#include "model/game_data.h"

namespace rules {

// The first visit of a day: makes the rewarded videos available again and pays the calendar's next row.
// Gives that row's day, or nothing when no bonus is due. The days need not follow each other.
[[nodiscard]] std::optional<int> claimDailyBonus(GameData& data);

}  // namespace rules

#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"

// What lies on some cleared floors until it is picked up: a mission's story item, or a supply box.
namespace rules {

// The mission whose item is still on the floor, or null.
[[nodiscard]] const t_achievement* storyItemOn(const GameData& data, int floor);
// Finishes that mission and gives it. Its reward waits in the command centre.
const t_achievement* takeStoryItem(GameData& data, int floor);

[[nodiscard]] bool hasSupplyBox(const GameData& data, int floor);
// Pays the box's money and gives the amount.
std::optional<std::int64_t> openSupplyBox(GameData& data, int floor);
// Whether an advertisement follows the box. Draws only for even floors, and not for a beginner.
[[nodiscard]] bool rollAdAfterSupplyBox(GameData& data, int floor);

}  // namespace rules

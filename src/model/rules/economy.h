#pragma once

#include <cstdint>

#include "model/game_data.h"

// The quantities behind the economy tick. Their single-precision steps and the order of those steps
// are part of the game's balance.
namespace rules {

// What one level of each enhancement adds.
inline constexpr int kEnhancedPartPower = 250;
inline constexpr float kEnhancedTurbineMultiplier = 0.2F;
inline constexpr int kEnhancedSoldierPower = 200;
inline constexpr std::int64_t kEnhancedCapacity = 200'000;

// The robot's parts with their enhancements and specialists.
[[nodiscard]] float drillPower(const GameData& data);
[[nodiscard]] float bodyPower(const GameData& data);
[[nodiscard]] float turbineMultiplier(const GameData& data);
[[nodiscard]] float robotPower(const GameData& data);
// Drill points a second, with the laser while it fires.
[[nodiscard]] float drillRate(const GameData& data);

// Drill points that clear the floor being drilled.
[[nodiscard]] float floorNeed(const GameData& data);
// The vehicle's capacity with its enhancement, and the same with its specialist too.
[[nodiscard]] std::int64_t vehicleCapacity(const GameData& data);
[[nodiscard]] std::int64_t storageCapacity(const GameData& data);

// The last floor is cleared and the ending not yet seen: time stands still.
[[nodiscard]] bool awaitsEnding(const GameData& data);
// The ending has been seen: the tower goes on below its last floor. Saved at once.
void beginEndlessMode(GameData& data);

}  // namespace rules

#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"
#include "model/rules/wallet.h"

// What money still buys when all equipment is at its top level. The economy applies the effects.
namespace rules {

enum class Enhancement { Vehicle, Drill, Body, Turbine, Squad };
inline constexpr int kEnhancementCount = 5;

[[nodiscard]] int enhanceLevel(const GameData& data, Enhancement enhancement);
// What that many levels add to the capacity, the power or the turbine's multiplier.
[[nodiscard]] double enhanceEffect(Enhancement enhancement, int levels);

// The price of the next level, or nothing at kTopEnhanceLevel.
[[nodiscard]] std::optional<std::int64_t> enhancePrice(const GameData& data, Enhancement enhancement);
// Throws if there is no next level.
[[nodiscard]] std::optional<Shortfall> enhance(GameData& data, Enhancement enhancement);

}  // namespace rules

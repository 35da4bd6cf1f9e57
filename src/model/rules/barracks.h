#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"
#include "model/rules/wallet.h"

// What the barracks sell for money: one more soldier, and a better level for all of them.
namespace rules {

[[nodiscard]] int squadSize(const GameData& data);
[[nodiscard]] bool isSquadComplete(const GameData& data);

// These three throw once the squad is complete.
[[nodiscard]] std::int64_t recruitPrice(const GameData& data);
[[nodiscard]] std::optional<Shortfall> checkRecruit(const GameData& data);
// The specialist who can take the new place may be drawn from now on.
[[nodiscard]] std::optional<Shortfall> recruit(GameData& data);

// These two throw at the top level.
[[nodiscard]] std::optional<Shortfall> checkSoldierLevel(const GameData& data);
[[nodiscard]] std::optional<Shortfall> raiseSoldierLevel(GameData& data);

// A squad's power by the table alone: without the enhancement and the specialists.
[[nodiscard]] float squadTablePower(const GameData& data, int level, int size);

}  // namespace rules

#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"
#include "model/rules/wallet.h"

// What the fleet screen does to one raid ship: its level and its fighters' level rise for money, fighters
// join it for money, and a sortie sends it away to be supplied for a while, which cubes can cut short.
namespace rules {

enum class FleetUnit { Ship, Fighter };

[[nodiscard]] int unitLevel(const GameData& data, int ship, FleetUnit unit);
[[nodiscard]] const t_raid_unit& unitRow(const GameData& data, FleetUnit unit, int level);
// These three throw at the top level.
[[nodiscard]] std::int64_t upgradePrice(const GameData& data, int ship, FleetUnit unit);
[[nodiscard]] std::optional<Shortfall> checkUpgrade(const GameData& data, int ship, FleetUnit unit);
[[nodiscard]] std::optional<Shortfall> upgrade(GameData& data, int ship, FleetUnit unit);

// The fighters in formation: one more than were bought.
[[nodiscard]] int formationSize(const GameData& data, int ship);
[[nodiscard]] bool isFormationComplete(const GameData& data, int ship);
// One fighter's attack with its crew's bonus.
[[nodiscard]] float oneFighterAttack(const GameData& data, int ship);
// These three throw once the formation is complete.
[[nodiscard]] std::int64_t fighterPrice(const GameData& data, int ship);
[[nodiscard]] std::optional<Shortfall> checkAddFighter(const GameData& data, int ship);
[[nodiscard]] std::optional<Shortfall> addFighter(GameData& data, int ship);

// What is left of a ship's supply, never below 0; 0 for a ship that is ready.
[[nodiscard]] std::int64_t supplyLeft(const GameData& data, int ship);
// In cubes. A supply whose time is over costs nothing to finish.
[[nodiscard]] std::int64_t supplyFinishPrice(const GameData& data, int ship);
// Makes the ship ready.
[[nodiscard]] std::optional<Shortfall> finishSupplyNow(GameData& data, int ship);

// Sends the ship chosen on the raid hub against a newly drawn boss: the ship goes to be supplied, and the
// sortie is decided and paid at once. It costs nothing; false, and nothing changes, for a ship that is not
// ready.
[[nodiscard]] bool scramble(GameData& data);

}  // namespace rules

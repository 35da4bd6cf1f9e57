#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"
#include "model/rules/wallet.h"

// What the raid's hub and crew shop decide: the fleet bought with cubes, the crews raised with medals,
// and the clock that readies a ship again after its sortie.
namespace rules {

// The raid opens to a drill that has reached floor 100.
[[nodiscard]] bool isRaidOpen(const GameData& data);

[[nodiscard]] bool isFleetComplete(const GameData& data);
// These three throw once the fleet is complete.
[[nodiscard]] std::int64_t nextShipPrice(const GameData& data);
[[nodiscard]] std::optional<Shortfall> checkAddShip(const GameData& data);
// The new ship keeps what its slot already holds: level, state and clock.
[[nodiscard]] std::optional<Shortfall> addShip(GameData& data);

// Seconds that a ship needs after a sortie, shortened by the fleet captain.
[[nodiscard]] int supplySeconds(const GameData& data);

struct SupplyClock {
  bool isReady = true;
  std::int64_t elapsed = 0;  // seconds since the sortie; below 0 if the clock was set back
  int duration = 0;
};
// Where a ship's supply stands now. A ship whose time has run out is ready from now on, and saved so.
SupplyClock updateSupply(GameData& data, int ship);

[[nodiscard]] bool isCrewAtTop(const GameData& data, Crew crew);
// These two throw at the top level.
[[nodiscard]] std::int64_t crewLevelPrice(const GameData& data, Crew crew);
[[nodiscard]] std::optional<Shortfall> raiseCrewLevel(GameData& data, Crew crew);

}  // namespace rules

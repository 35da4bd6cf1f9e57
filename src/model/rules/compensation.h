#pragma once

#include <optional>

#include "model/game_data.h"

// What customer support has granted. It waits in the record, unsaved, until the player asks for it.
namespace rules {

// A package or, without one, a number of Quantum Cubes, which may be negative.
struct Compensation {
  std::optional<PackageKind> package;
  int cubes = 0;

  bool operator==(const Compensation&) const = default;
};

// Pays the first thing that waits: cubes, then the packages. The rest waits on.
[[nodiscard]] std::optional<Compensation> payCompensation(GameData& data);
// Pays cubes that never waited. An amount of 0 is no compensation.
[[nodiscard]] std::optional<Compensation> compensateWithCubes(GameData& data, int cubes);

}  // namespace rules

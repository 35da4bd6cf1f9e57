#pragma once

#include <string>

#include "engine/action.h"
#include "engine/sprite.h"
#include "model/rules/fleet.h"

// How ships and fighters are drawn on the fleet screen and in its ceremonies.
namespace fleet {

// The ship that the fleet screen shows: the one chosen on the raid hub.
[[nodiscard]] int shownShip();

// The picture of a unit at a level, in flight or as a list icon.
[[nodiscard]] std::string pictureOf(rules::FleetUnit unit, int level);
[[nodiscard]] std::string iconOf(rules::FleetUnit unit, int level);

// A fighter's own pace, so that a formation never bobs in step.
[[nodiscard]] engine::Action fighterBobbing();

struct FormationPlace {
  engine::Vec2 offset;
  float scale;
  int z;
};
// The leader first, then the fighters that were bought, in the order they join.
[[nodiscard]] const FormationPlace& formationPlace(int slot);

}  // namespace fleet

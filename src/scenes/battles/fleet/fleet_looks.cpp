/*
 * Turns fleet units, levels and formation slots into picture names, places and movements.
 */
#include "scenes/battles/fleet/fleet_looks.h"

#include <array>

#include <fmt/format.h>

#include "scenes/battles/looks/raid_looks.h"
#include "ui/kit.h"

namespace fleet {
namespace {

// Offsets are from the formation's centre; slot 0 is the leader, in front by its higher z.
constexpr std::array<FormationPlace, kMaxFighters + 1> kFormation{{
    {{0, 0}, 1.0F, 1},
    {{-7, -50}, 0.7F, 0},
    {{-65, 46}, 0.7F, 0},
    {{82, 36}, 0.5F, 0},
    {{30, 55}, 0.5F, 0},
}};

const char* prefixOf(rules::FleetUnit unit) {
  return unit == rules::FleetUnit::Ship ? "bs" : "af";
}

}  // namespace

int shownShip() {
  return g_Data.sortieShipIdx;
}

std::string pictureOf(rules::FleetUnit unit, int level) {
  return unit == rules::FleetUnit::Ship ? raid::shipPicture(level) : raid::fighterPicture(level);
}

// A ship at level 7 gives "icon_bs_007.png".
std::string iconOf(rules::FleetUnit unit, int level) {
  return fmt::format("icon_{}_{:03}.png", prefixOf(unit), level);
}

Action fighterBobbing() {
  return raid::bobbing(ui::scatter(100) / 100 + 1.5F, 5);
}

const FormationPlace& formationPlace(int slot) {
  // The bounds are checked: a slot beyond the table throws instead of reading past it.
  return kFormation.at(slot);
}

}  // namespace fleet

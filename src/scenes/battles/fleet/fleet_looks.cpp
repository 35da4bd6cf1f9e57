#include "scenes/battles/fleet/fleet_looks.h"

#include <array>

#include <fmt/format.h>

#include "ui/kit.h"

namespace fleet {
namespace {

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

std::string pictureOf(rules::FleetUnit unit, int level) {
  return fmt::format("{}_{:03}.png", prefixOf(unit), level);
}

std::string iconOf(rules::FleetUnit unit, int level) {
  return fmt::format("icon_{}_{:03}.png", prefixOf(unit), level);
}

Action bobbing(float seconds, float depth) {
  constexpr float kRate = 2;
  return forever(sequence(easeInOut(moveBy(seconds, {0, -depth}), kRate),
                          easeInOut(moveBy(seconds, {0, depth}), kRate)));
}

Action fighterBobbing() {
  return bobbing(ui::scatter(100) / 100 + 1.5F, 5);
}

const FormationPlace& formationPlace(int slot) {
  return kFormation.at(slot);
}

}  // namespace fleet

/*
 * Plays the two stages of each fleet ceremony. The constructor stages the arrival of the new unit,
 * and the last step of that movement calls the second stage, which hands the old and new attack to
 * showResult for the count-up. Nothing is passed in: level and formation are read from g_Data,
 * where the purchase must already stand, so the old state is worked out as one less than the
 * current one.
 */
#include "scenes/battles/fleet/fleet_ceremonies.h"

#include <fmt/format.h>

#include "scenes/battles/fleet/fleet_looks.h"
#include "scenes/battles/looks/raid_looks.h"
#include "ui/kit.h"

namespace fleet {
namespace {

using rules::FleetUnit;

// Where the old unit stands and the new one must stop. The arrivals are relative moves, so start
// and distance have to add up to this point: {720, 740} with {-480, -240} for the ship, {560, 660}
// with {-320, -160} for the fighter.
constexpr Vec2 kStage{240, 500};

int levelOf(FleetUnit unit) {
  return rules::unitLevel(g_Data, shownShip(), unit);
}

// The attack of a single unit; callers that mean a formation multiply it themselves.
double attackAt(FleetUnit unit, int level) {
  return rules::unitRow(g_Data, unit, level).attack;
}

std::string levelName(FleetUnit unit) {
  return tr(rules::unitRow(g_Data, unit, levelOf(unit)).nameTextId);
}

}  // namespace

Sprite& FleetCeremony::addUnit(FleetUnit unit, int level, Vec2 centre, float scale) {
  return add<Sprite>(pictureOf(unit, level)).scale(scale).at(centre);
}

void FleetCeremony::showResult(const std::string& title, const std::string& name, double before,
                               double after) {
  ui::play(Sound::Shine);
  reveal(ui::kLayoutMiddleX);
  add<Label>(title, 24).color(Colors::Yellow).at(240, 628);
  if (!name.empty()) {
    add<Label>(name, 18).anchor(Anchor::BottomCentre).at(240, 350);
  }
  add<Label>(tr(Text::Ap), 18).color(Colors::Yellow).at(240, 306);
  ui::countUp(add<Label>("", 48).color(Colors::Yellow).at(240, 260), before, after);
}

// Both ships face the way they fly.
Ceremony_LvupShip::Ceremony_LvupShip() {
  const int level = levelOf(FleetUnit::Ship);
  // The old ship waits 0.5 s and fades for 1 s, so it is gone at 1.5 s, just when the new one sets
  // off.
  addUnit(FleetUnit::Ship, level - 1, kStage, 2)
      .flipX()
      .run(spawn(raid::bobbing(1, 10), sequence(delay(0.5F), fadeOut(1))));
  auto& arriving = addUnit(FleetUnit::Ship, level, {720, 740}, 2).flipX();
  arriving.run(raid::bobbing(1, 10));
  // Run apart from the bobbing, which never ends: chained behind it, the flight and the second
  // stage would never come.
  arriving.run(sequence(delay(1.5F), moveBy(0.5F, {-480, -240}), call([this] { Cerem_LUPShip2(); })));
}

void Ceremony_LvupShip::Cerem_LUPShip2() {
  const int level = levelOf(FleetUnit::Ship);
  showResult(tr(Text::ReplacementBanner), levelName(FleetUnit::Ship), attackAt(FleetUnit::Ship, level - 1),
             attackAt(FleetUnit::Ship, level));
}

Ceremony_LvupFighter::Ceremony_LvupFighter() {
  const int level = levelOf(FleetUnit::Fighter);
  addUnit(FleetUnit::Fighter, level - 1, kStage, 2)
      .run(spawn(raid::bobbing(1.5F, 5), sequence(delay(0.5F), fadeOut(1))));
  auto& arriving = addUnit(FleetUnit::Fighter, level, {560, 660}, 2);
  arriving.run(raid::bobbing(1.5F, 5));
  arriving.run(
      sequence(delay(1.5F), easeExpoOut(moveBy(0.5F, {-320, -160})), call([this] { Cerem_LUPFitr2(); })));
}

void Ceremony_LvupFighter::Cerem_LUPFitr2() {
  const int level = levelOf(FleetUnit::Fighter);
  // The gain is shown for the whole formation, leader included: three craft going from 10 to 12
  // each count up from 30 to 36.
  const double formation = rules::formationSize(g_Data, shownShip());
  showResult(tr(Text::ReplacementBanner), levelName(FleetUnit::Fighter),
             attackAt(FleetUnit::Fighter, level - 1) * formation,
             attackAt(FleetUnit::Fighter, level) * formation);
}

Ceremony_AddFighter::Ceremony_AddFighter() {
  ui::play(Sound::BossDetector);
  const int level = levelOf(FleetUnit::Fighter);
  // The size already includes the new fighter. With a size of 3, slots 0 and 1 are drawn in place
  // and slot 2 drops in.
  const int newcomer = rules::formationSize(g_Data, shownShip()) - 1;
  for (int slot = 0; slot < newcomer; ++slot) {
    const FormationPlace& place = formationPlace(slot);
    addUnit(FleetUnit::Fighter, level, Vec2{246, 500} + place.offset, place.scale)
        .z(place.z)
        .run(fighterBobbing());
  }
  const FormationPlace& place = formationPlace(newcomer);
  auto& arriving = addUnit(FleetUnit::Fighter, level, {240, 800}, 2).z(place.z);
  arriving.run(fighterBobbing());
  arriving.run(sequence(spawn(scaleTo(1.5F, place.scale), moveTo(1.5F, Vec2{246, 500} + place.offset)),
                        call([this] { Cerem_AFitr2(); })));
}

void Ceremony_AddFighter::Cerem_AFitr2() {
  const double attack = attackAt(FleetUnit::Fighter, levelOf(FleetUnit::Fighter));
  const int formation = rules::formationSize(g_Data, shownShip());
  // The level is unchanged, so one craft's attack is the whole gain: at 10 each, a third craft
  // counts from 20 to 30.
  showResult(fmt::format("{}!!", tr(Text::FleetCompleted)), "", attack * (formation - 1), attack * formation);
}

}  // namespace fleet

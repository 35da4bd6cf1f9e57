/*
 * Builds a floor that lies above the drill and changes it while it is on screen. The constructor
 * draws everything from g_Data: elevator, squad, horde, door, boss and an event icon. After that
 * the scene calls in to redraw the door, let survivors out, fade the boss or take the icon away.
 * The doorway is a node of its own that is emptied and refilled, so a new door keeps its old place
 * in the drawing order. The boss and the icon are remembered so that a later call can find them,
 * and those that remove them first check that there is one.
 */
#include "scenes/main/cleared_floor.h"

#include <algorithm>

#include "actors/boss.h"
#include "actors/effects.h"
#include "actors/squad.h"
#include "actors/survivor_looks.h"
#include "actors/zombie.h"
#include "model/rules/fight.h"
#include "model/rules/floor_events.h"

namespace tower {
namespace {

using ui::scatter;

constexpr Vec2 kDoorSill{65.5F, 48};
constexpr int kLargestHorde = 5;

Action flickering() {
  // One round lasts 1.5 seconds: five quick fades that end dark, 0.2 seconds of darkness, a fade
  // back in and a second of steady light.
  const Action off = fadeOut(0.05F);
  const Action on = fadeIn(0.05F);
  return forever(sequence(off, on, off, on, off, delay(0.2F), on, delay(1)));
}

Action pacing() {
  const Action turn = call(actors::fFlipSprite);
  // The moves of 60 and -60 cancel out and the two flips restore the facing, so the boss does not
  // drift. The scatter is drawn once, when the action is built, and every round repeats the same
  // times.
  return forever(sequence(moveBy(3.5F + scatter(50) / 100, {60, 0}), turn,
                          moveBy(2.5F + scatter(50) / 100, {-60, 0}), turn));
}

// A shadow does not fade with its owner.
void fadeWithShadow(Node& boss, float from, float to) {
  boss.opacity(from).run(fadeTo(1, to));
  // Every child of the boss is taken for a shadow and held at half its opacity. Anything else hung
  // on the boss would be dimmed too.
  for (const auto& shadow : boss.children()) {
    shadow->opacity(from / 2).run(fadeTo(1, to / 2));
  }
}

}  // namespace

ClearedFloor::ClearedFloor(int floor) : FloorStrip(floor), elevator_(addElevator()), doorway_(add<Node>()) {
  fCreateFloor_Soldiers();
  // With a solCnt of 1 the horde is 3; from 3 upwards it stays at 5.
  actors::addHorde(*this, std::min(g_Data.solCnt + 2, kLargestHorde));
  showDoor();
  if (const t_floor* row = g_Data.floorAt(floor); row != nullptr && row->hasBoss) {
    fCreateFloor_BossZombie(row->isHBoss);
  }
  // A story item goes before a supply box, so a floor with both shows only the story icon.
  // Callback_FloorEvent picks them up in the same order.
  if (const t_achievement* mission = rules::storyItemOn(g_Data, floor)) {
    addEventIcon(std::string(mission->icon));
  } else if (rules::hasSupplyBox(g_Data, floor)) {
    addSupplyBox();
  }
}

Sprite& ClearedFloor::addElevator() {
  static const FrameNames kRide = frameNames("e_{:03}.png", 1, 58);
  ui::addPicture(*this, "bg_lift.png").z(-1);
  auto& elevator = ui::addPicture(*this, kRide.front(), {403, 53}).z(-1);
  // A strip may be built while the elevators stand still, and pauseElevators reaches only the
  // strips that exist at that moment. A new one therefore takes its state from the data.
  return elevator.run(forever(animate(kRide, 0.05F))).paused(g_Data.isCarFull);
}

void ClearedFloor::fCreateFloor_Soldiers() {
  for (actors::SquadMember* member : actors::addSquad(*this, actors::SquadLook::ofPlayer())) {
    member->openFire(actors::Pace::Skirmish);
  }
}

void ClearedFloor::showDoor() {
  // Emptying the doorway first lets this be called again and again without stacking doors, and
  // also clears a door that the data no longer has.
  doorway_.removeChildren();
  if (const t_floor* row = g_Data.floorAt(floor()); row != nullptr && row->door != Door::None) {
    fCreateFloor_Door(row->door);
  }
}

void ClearedFloor::fCreateFloor_Door(Door kind) {
  auto& door = doorway_.add<Sprite>(kind == Door::Cube ? "door_cube.png" : "door_normal.png");
  door.anchor(Anchor::BottomCentre).at(kDoorSill).run(flickering());
  if (kind == Door::Survivor && g_Data.spelTbl[Specialist::RescueForce].spelisOpen) {
    auto& rescuer = doorway_.add<Sprite>("sl_007_01.png").anchor(Anchor::BottomCentre).at(130, 48);
    rescuer.run(forever(animate(frameNames("sl_007_{:02}.png", 1, 3), 0.2F)));
  }
}

void ClearedFloor::swingDoor() {
  // This takes the standing door away. The data should have no door by now, or a standing one
  // would be drawn along with the swinging one.
  showDoor();
  const FrameNames opening = frameNames("door_ani_{:02}.png", 2, 7);
  const FrameNames closing(opening.rbegin(), opening.rend());
  auto& door = doorway_.add<Sprite>(opening.front()).anchor(Anchor::BottomCentre).at(kDoorSill);
  door.run(sequence(animate(opening, 0.05F), delay(0.5F), animate(closing, 0.05F), removeSelf()));
}

void ClearedFloor::releaseSurvivors(int kind, int count) {
  const actors::SurvivorLook look = actors::survivorLook(kind);
  const Action running = forever(animate(look.steps, 0.1F));
  for (int place = 0; place < count; ++place) {
    auto& survivor = add<Sprite>(look.steps.front()).flipX().anchor(Anchor::BottomCentre).at(67, 42).z(1);
    actors::addShadow(survivor, look.shadow).flipX();
    // All survivors are created at once, so each stays hidden until its turn. The steps run as a
    // separate action beside the walk, which takes 3 seconds and ends with the survivor removing
    // itself.
    survivor.visible(false).run(running);
    survivor.run(sequence(waitInLine(place), show(), moveBy(3, {480, 0}), removeSelf()));
  }
}

void ClearedFloor::fCreateFloor_BossZombie(bool isHyper) {
  const int index = isHyper ? g_Data.HBgameWDay : rules::bossKindOn(g_Data, floor());
  auto& boss = add<actors::Boss>(actors::BossLook{.index = index, .isHyper = isHyper});
  boss.anchor(Anchor::BottomCentre).at(165, -20).z(3);
  boss_ = boss.walk(0.45F - scatter(20) / 100).run(pacing());
}

void ClearedFloor::fadeBossIn() {
  fCreateFloor_BossZombie(g_Data.floorAt(floor())->isHBoss);
  // The starting opacity is set at once, so the new boss does not show at full strength before its
  // fade begins.
  fadeWithShadow(*boss_, 0, engine::kOpaque);
}

void ClearedFloor::fadeBossOut() {
  if (boss_) {
    fadeWithShadow(*boss_, engine::kOpaque, 0);
    // The wait matches the one-second fade; a shorter one would cut it off.
    boss_->run(sequence(delay(1), removeSelf()));
  }
}

void ClearedFloor::addEventIcon(const std::string& picture) {
  eventIcon_ = ui::addPicture(*this, picture, {246, 22});
  // The glow is a child of the icon, so removing the icon takes it along.
  ui::addPicture(*eventIcon_, "eff_icon_select.png").run(ui::pulsing());
}

void ClearedFloor::addSupplyBox() {
  addEventIcon("icon_box.png");
  if (g_Data.spelTbl[Specialist::SupplyingSquad].spelisOpen) {
    eventIcon_->add<Sprite>("icon_sl_011.png").anchor(Anchor::BottomCentre).at(30, 25).z(-1);
  }
}

void ClearedFloor::removeEventIcon() {
  if (eventIcon_) {
    eventIcon_->remove();
  }
}

// Places count from 0: the first leaves at once, the fourth after 0.6 seconds.
Action waitInLine(int place) {
  return delay(0.2F * static_cast<float>(place));
}

}  // namespace tower

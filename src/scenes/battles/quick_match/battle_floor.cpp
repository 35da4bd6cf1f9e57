/*
 * Stages one side's strip of a match: a floor twice as wide as the view, slid sideways to show
 * either its right half, with vehicle, robot and squad, or its left half, with the boss. The
 * constructor places everything but the boss, partly hidden, and the numbered cuts then reveal,
 * move and remove the parts. Parts a side does not own stay empty pointers, which the cuts test
 * before use. fcut3_sub makes the boss, so it has to come before fcut6_sub.
 */
#include "scenes/battles/quick_match/battle_floor.h"

#include <fmt/format.h>

#include "actors/effects.h"
#include "actors/floor_ground.h"
#include "actors/squad.h"
#include "ui/kit.h"

namespace quick_match {
namespace {

constexpr float kScale = 2;
// Distances of the strip itself are in view points, those inside it are doubled by the scale. At x
// -480 a part at 380 appears at 380 * 2 - 480 = 280; at x 0 the left half shows.
constexpr float kHalf = 480;
constexpr int kBossZ = 3;
constexpr int kSparkZ = 2;
// The squad steps out in front of the vehicle that brought it, which stands at z 2.
constexpr int kSquadAboveVehicle = 2;
constexpr Color kFloorNumberGrey{200, 200, 200};

enum StripTag {
  // The slot is added to this, which leaves room for ten soldiers before the next tag.
  TAG_SOLDIER = 211,
  TAG_SUPPORT_ARMS = 221,
  TAG_VEHICLE = 222,
  TAG_VEHICLE_SHADOW = 223,
  TAG_ROBOT = 224,
  TAG_LASER_CANNON = 225,
  TAG_LASER_BEAM = 226,
  TAG_GATE = 227,
  TAG_BOSS = 228,
};

actors::SquadLook squadOf(const rules::MatchSide& side) {
  // The extra soldiers come on top of the leader, so a side with none still has a squad of one.
  actors::SquadLook squad{.soldierLevel = side.soldierLevel, .size = side.extraSoldiers + 1};
  for (int slot = 0; slot < kMaxSquadSize; ++slot) {
    squad.hasSpecialist[slot] = side.specialistLevels[slot] > 0;
  }
  return squad;
}

std::string floorNumber(int floor) {
  // Floors count from 0, so floor 0 reads "0001F". Widened before adding, so that the highest int
  // does not overflow.
  return fmt::format("{:04}F", static_cast<std::int64_t>(floor) + 1);
}

}  // namespace

BattleFloor::BattleFloor(const rules::MatchSide& side, float bottom) : side_(side) {
  size({kHalf, kFloorHeight}).anchor(Anchor::BottomLeft).at(-kHalf, bottom).scale(kScale);
  add<actors::FloorGround>(side.floor).anchor(Anchor::BottomLeft);
  actors::addLiftGate(*this);
  add<Label>(floorNumber(side.floor), 15).color(kFloorNumberGrey).anchor(Anchor::BottomRight).at(51, 1);
  if (side.supportArmsLevel >= 1) {
    supportArms_ = add<actors::SupportArms>().at(380, 35).opacity(0).tag(TAG_SUPPORT_ARMS);
  }
  addVehicle();
  addRobot();
  if (side.laserLevel >= 1) {
    addLaser();
  }
  gate_ = add<Sprite>("gate_001.png").anchor(Anchor::BottomRight).at(284, 18).z(3).tag(TAG_GATE);
  squad_ = actors::addSquad(*this, squadOf(side));
  for (std::size_t slot = 0; slot < squad_.size(); ++slot) {
    // Hidden until fcut4_sub, though already breathing.
    squad_[slot]->visible(false).tag(TAG_SOLDIER + static_cast<int>(slot));
    squad_[slot]->z(squad_[slot]->z() + kSquadAboveVehicle);
    squad_[slot]->breathe();
  }
  // Starts at -480 + 480 = 0 and eases back to -480, where the right half is in view.
  x(x() + kHalf).run(easeExpoOut(moveBy(0.5F, {-kHalf, 0})));
}

void BattleFloor::addVehicle() {
  const int level = side_.vehicleLevel;
  vehicleShadow_ =
      add<Sprite>(actors::vehicleShadowPicture(level)).anchor(Anchor::BottomCentre).opacity(128).z(2);
  vehicle_ = add<Sprite>(actors::vehiclePicture(level)).anchor(Anchor::BottomCentre).z(2);
  vehicleShadow_->tag(TAG_VEHICLE_SHADOW);
  vehicle_->tag(TAG_VEHICLE).run(ui::shaking(0.05F, {0, -1}));
  // Shadow and vehicle get the same start, delay and move so that they stay together. They enter
  // from 600, beyond the strip's width of 480.
  for (Sprite* part : {vehicleShadow_.get(), vehicle_.get()}) {
    actors::fFlipSprite(*part);
    part->at(600, 35).run(sequence(delay(0.5F), easeOut(moveTo(1, {380, 35}), 2)));
  }
}

void BattleFloor::addRobot() {
  const actors::RobotLook look{
      .drillLevel = side_.drillLevel, .bodyLevel = side_.bodyLevel, .turbineLevel = side_.turbineLevel};
  robot_ = add<actors::Robot>(look).startDrilling().visible(false).z(2).tag(TAG_ROBOT);
}

void BattleFloor::addLaser() {
  laserCannon_ = actors::addLaserCannon(*this).opacity(0).z(2).tag(TAG_LASER_CANNON);
  laserBeam_ = actors::addLaserBeam(*this).z(2).tag(TAG_LASER_BEAM);
}

void BattleFloor::slideBy(float seconds, float distance) {
  run(easeExpoOut(moveBy(seconds, {distance, 0})));
}

void BattleFloor::fcut2_sub() {
  // Set back by 60 first, so the move ends exactly where the robot was built.
  robot_->x(robot_->x() + 60).visible(true).run(easeIn(moveBy(0.5F, {-60, 0}), 2));
  if (laserCannon_) {
    laserCannon_->run(fadeIn(0.5F));
  }
}

void BattleFloor::startDrilling() {
  if (laserBeam_) {
    laserBeam_->visible(true);
  }
}

void BattleFloor::throwSparks() {
  actors::throwDrillSparks(*this, side_.laserLevel >= 1, kSparkZ);
}

void BattleFloor::fcut3_sub(const actors::BossLook& look) {
  actors::blowUpGate(*this);
  // The cannon and beam are null for a side without a laser, hence the check.
  for (Node* gone : {static_cast<Node*>(robot_.get()), static_cast<Node*>(laserCannon_.get()),
                     static_cast<Node*>(laserBeam_.get()), static_cast<Node*>(gate_.get())}) {
    if (gone != nullptr) {
      gone->remove();
    }
  }
  // Put at -480 outright, so that the slide by 480 ends at 0 with the boss's half in view.
  x(-kHalf);
  slideBy(0.5F, kHalf);
  auto& boss = add<actors::Boss>(look).z(kBossZ).tag(TAG_BOSS);
  // Read before the boss is blackened, because the tint has to return to this colour.
  const Color skin = boss.skin();
  boss.breathe().color(Colors::Black).run(sequence(delay(2), tintTo(0.2F, skin)));
  boss_ = boss;
}

void BattleFloor::fcut4_sub() {
  slideBy(0.5F, -kHalf);
  for (std::size_t slot = 0; slot < squad_.size(); ++slot) {
    // Each soldier follows 0.2 s after the one before: slot 3 appears at 0.5 + 0.6 = 1.1 s.
    // Opacity drops to 0 first, so that show() does not make him pop up before the fade.
    squad_[slot]->opacity(0).run(sequence(delay(0.5F + 0.2F * static_cast<float>(slot)), show(),
                                          ui::playing(Sound::PistolCock), fadeIn(0.2F)));
  }
  if (supportArms_) {
    supportArms_->run(sequence(delay(2), place({380, 250}), fadeIn(0), actors::SupportArms::landing()));
  }
  for (Sprite* part : {vehicle_.get(), vehicleShadow_.get()}) {
    // From 380 the move ends at 830, well outside the strip.
    part->run(sequence(delay(1), easeIn(moveBy(2, {450, 0}), 2)));
  }
}

void BattleFloor::fcut4b_sub() {
  slideBy(0.5F, -kHalf);
}

void BattleFloor::fcut5_sub() {
  for (actors::SquadMember* member : squad_) {
    member->openFire(actors::Pace::Battle);
  }
  if (supportArms_) {
    supportArms_->openFire();
  }
}

void BattleFloor::fcut6_sub() {
  const float sweep = 460;
  // The two moves cancel out: from -480 the strip jumps to -20, then drifts back to -480 in 5 s.
  run(sequence(easeExpoOut(moveBy(0.2F, {sweep, 0})), moveBy(5, {-sweep, 0})));
  boss_->advanceUnderFire();
}

void BattleFloor::fcut7_sub() {
  // Ends the battle from whatever point it has reached. A slide still running would go on moving
  // the strip after x is set, so it is stopped first.
  stopActions();
  x(0);
  if (boss_) {
    boss_->remove();
  }
  if (supportArms_) {
    supportArms_->stopActions();
    supportArms_->frame("sarms14.png");
  }
  for (actors::SquadMember* member : squad_) {
    // This stops the breathing together with the firing, so breathing is started again.
    member->stopActions();
    member->breathe();
  }
}

}  // namespace quick_match

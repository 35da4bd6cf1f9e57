/*
 * Runs the floor where the robot drills: its gate with the progress label, the laser and the
 * bombs. The constructor adds the laser and the bomb button only if the player owns them at that
 * moment, and the pointers of what is absent stay null. showLaser copies the laser's state from
 * g_Data to the nodes. A bomb goes from throwBomb to fActualFWBombExplode through a timed action,
 * with bombBusy refusing further throws in between.
 */
#include "scenes/main/drill_floor.h"

#include "actors/effects.h"
#include "actors/robot.h"
#include "model/rules/bombs.h"
#include "model/rules/laser.h"

namespace tower {
namespace {

constexpr Vec2 kBombRack{28, 63};

}  // namespace

DrillFloor::DrillFloor(int floor) : FloorStrip(floor) {
  actors::addLiftGate(*this);
  add<actors::Robot>(actors::RobotLook::ofPlayer()).startDrilling();
  if (g_Data.cashLaserLvl > 0) {
    addLaser();
  }
  addGate();
  if (g_Data.itemFWBombCnt > 0) {
    addBombButton();
  }
}

void DrillFloor::addGate() {
  addShade({0, 0, 256, 128}).z(3);
  addShade({256, 0, 224, 18}).z(3);
  add<Sprite>("gate_001.png").anchor(Anchor::BottomRight).at(284, 18).z(2);
  auto& heat = add<Sprite>("gate_001_eff.png").anchor(Anchor::BottomRight).at(284, 18).z(2);
  heat.opacity(0).run(forever(sequence(fadeIn(0.5F), fadeOut(0.5F))));
  progress_ = &add<Label>("(0.000%)", 15).color(Colors::LightGrey).anchor(Anchor::TopCentre).at(270, 16).z(4);
}

void DrillFloor::addLaser() {
  laserHalo_ = &addReadyHalo(*this, {420, 60}, 0.06F, 10);
  actors::addLaserCannon(*this);
  if (g_Data.spelTbl[Specialist::LaserMaster].spelisOpen) {
    laserMaster_ = &add<Sprite>().anchor(Anchor::BottomCentre).at(420, 20);
  }
  ui::addBox(*this, {382, 20, 64, 5}, Colors::Black);
  ui::addBox(*this, {383, 21, 62, 3}, {190, 0, 0});
  // The yellow bar lies over the red one, which shows through as showLaser narrows the yellow.
  laserGauge_ = &ui::addBox(*this, {384, 21, 62, 3}, Colors::Yellow);
  laserBeam_ = &actors::addLaserBeam(*this);
  showLaser();
}

void DrillFloor::showLaser() {
  // The beam is the last laser node that addLaser stores, so if it is there, the halo and the
  // gauge are too. The laser master needs a check of its own, as a laser can stand without one.
  if (laserBeam_ == nullptr) {
    return;
  }
  const bool isReady = g_Data.cashLaserStat == LaserState::Ready;
  laserHalo_->visible(isReady);
  laserBeam_->visible(g_Data.cashLaserStat == LaserState::Firing);
  laserGauge_->scaleX(rules::laserGauge(g_Data));
  if (laserMaster_ != nullptr) {
    laserMaster_->frame(isReady ? "sl_006_02.png" : "sl_006_01.png");
  }
}

void DrillFloor::addBombButton() {
  bomb_ = &ui::addPicture(*this, "item_bomb.png", kBombRack).z(4);
  bombButton_ = &ui::addPicture(*this, "btn(84x64).png", {17, 42}).z(3);
  bombCount_ = &bombButton_->add<Label>(std::to_string(g_Data.itemFWBombCnt), 18).shrinkToFit(68);
  bombCount_->anchor(Anchor::BottomRight).at(76, 8);
}

void DrillFloor::throwBomb() {
  if (bomb_ == nullptr || bombBusy || g_Data.itemFWBombCnt == 0) {
    return;
  }
  ui::play(Sound::BombCount);
  bombBusy = true;
  bombButton_->visible(false);
  bomb_->visible(true);
  // The blast comes 0.6 seconds after the throw: 0.1 for the flight to the gate and 0.5 of
  // blinking.
  bomb_->run(sequence(moveTo(0.1F, {254, 63}), blink(0.5F, 10), call([this] { fActualFWBombExplode(); })));
}

void DrillFloor::fActualFWBombExplode() {
  ui::play(Sound::Boom);
  rules::explodeBomb(g_Data);
  // The explosion is placed where the bomb lies now, so this must come before the bomb goes back
  // to the rack.
  actors::fCreateBoom(*this, bomb_->position(), 0);
  // Read after explodeBomb has changed the data. When no bomb is left, both the bomb and its
  // button stay hidden.
  const bool hasMore = g_Data.itemFWBombCnt > 0;
  bomb_->at(kBombRack).visible(hasMore);
  bombButton_->visible(hasMore);
  bombCount_->text(std::to_string(g_Data.itemFWBombCnt));
  bombBusy = false;
}

}  // namespace tower

/*
 * Assembles the robot from a body sprite with turbine, drill and shadow as children, and builds
 * the laser that stands near it. The constructor creates the children without pictures and
 * showParts() fills them in, so a later change of levels only swaps frames and the references to
 * the parts stay good.
 */
#include "actors/robot.h"

#include <fmt/format.h>

#include "actors/effects.h"
#include "ui/kit.h"

namespace actors {

std::string robotPartPicture(char part, int level) {
  return fmt::format("{}_{:03}.png", part, level);
}

RobotLook RobotLook::ofPlayer() {
  return {.drillLevel = g_Data.drlLvl, .bodyLevel = g_Data.bdyLvl, .turbineLevel = g_Data.turLvl};
}

Robot::Robot(const RobotLook& look)
    : turbine_(add<Sprite>().anchor(Anchor::BottomLeft).z(-1)),
      drill_(add<Sprite>().anchor(Anchor::BottomLeft)),
      shadow_(addShadow(*this, "robo_shadow.png").z(-2)) {
  showParts(look).anchor(Anchor::BottomCentre).at(330, 33);
}

Robot& Robot::showParts(const RobotLook& look) {
  frame(robotPartPicture('b', look.bodyLevel));
  turbine_.frame(robotPartPicture('t', look.turbineLevel));
  drill_.frame(robotPartPicture('d', look.drillLevel));
  return *this;
}

Robot& Robot::startDrilling() {
  // Shakes the drill alone; the body keeps still.
  drill_.run(ui::shaking(0.03F, {5, 0}));
  return *this;
}

Sprite& addLaserCannon(Node& floor) {
  return floor.add<Sprite>("lazer_01.png").anchor(Anchor::BottomCentre).at(420, 20);
}

Node& addLaserBeam(Node& floor) {
  // Parent of ray and glow, so that showing or hiding this one node does it for both.
  Node& muzzle = floor.add<Node>().at(363, 66).visible(false);
  auto& ray = muzzle.add<Sprite>("eff_lazer_beam.png").anchor(Anchor::Right).scaleX(7);
  // Both steps name the width of 7, since a single factor would undo the stretch. Anchored at its
  // right end, the ray reaches left from the muzzle.
  ray.run(forever(sequence(scaleTo(0.05F, 7, 3), scaleTo(0.05F, 7, 1))));
  muzzle.add<Sprite>("eff_lazer.png").run(forever(sequence(scaleTo(0.05F, 1.2F), scaleTo(0.05F, 1))));
  return muzzle;
}

}  // namespace actors

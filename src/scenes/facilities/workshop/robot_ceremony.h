#pragma once

#include "model/rules/upgrades.h"
#include "scenes/facilities/upgrades/upgrade_ceremony.h"

namespace facilities {

struct RobotPart;

// The old part rattles loose and drops out of the robot, and the one just built flies into its place.
class Ceremony_BuildRobot : public UpgradeCeremony {
 public:
  explicit Ceremony_BuildRobot(rules::Equipment built);

 private:
  void replace(const RobotPart& part);
  void Cerem_BRobot2(rules::Equipment built);
  engine::Sprite& addPart(const RobotPart& part, int level);
};

}  // namespace facilities

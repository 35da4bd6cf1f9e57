#pragma once

#include <string>

#include "engine/sprite.h"

namespace actors {

// The picture of a robot part at a level: 'd' for the drill, 'b' for the body, 't' for the turbine.
[[nodiscard]] std::string robotPartPicture(char part, int level);

struct RobotLook {
  int drillLevel = 1;
  int bodyLevel = 1;
  int turbineLevel = 1;

  [[nodiscard]] static RobotLook ofPlayer();
};

// The engineer robot: its body, which carries turbine, drill and shadow on one canvas. It faces left and
// is placed by its feet, at first in front of a floor's gate.
class Robot : public engine::Chained<Robot, engine::Sprite> {
 public:
  explicit Robot(const RobotLook& look);

  Robot& showParts(const RobotLook& look);
  Robot& startDrilling();

  [[nodiscard]] engine::Sprite& drill() { return drill_; }
  [[nodiscard]] engine::Sprite& turbine() { return turbine_; }
  [[nodiscard]] engine::Sprite& shadow() { return shadow_; }

 private:
  engine::Sprite& turbine_;
  engine::Sprite& drill_;
  engine::Sprite& shadow_;
};

// The laser cannon behind the robot, and its flickering beam, which is hidden at first.
engine::Sprite& addLaserCannon(engine::Node& floor);
engine::Node& addLaserBeam(engine::Node& floor);

}  // namespace actors

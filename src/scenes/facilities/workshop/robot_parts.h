#pragma once

#include <array>
#include <string>

#include "actors/robot.h"
#include "model/rules/upgrades.h"

namespace facilities {

// One of the three pictures, on one shared canvas, that the robot is assembled from.
struct RobotPart {
  rules::Equipment equipment;
  char initial;
  int z;

  [[nodiscard]] std::string picture(int level) const { return actors::robotPartPicture(initial, level); }
};

inline constexpr RobotPart kDrill{rules::Equipment::Drill, 'd', 2};
inline constexpr RobotPart kBody{rules::Equipment::Body, 'b', 1};
inline constexpr RobotPart kTurbine{rules::Equipment::Turbine, 't', 0};
inline constexpr std::array<RobotPart, 3> kRobotParts{kDrill, kBody, kTurbine};

}  // namespace facilities

#pragma once

#include "actors/floor_ground.h"
#include "ui/kit.h"

namespace tower {

// One floor in its place in the tower, with its number. What stands on it is up to the kind of floor.
class FloorStrip : public actors::FloorGround {
 protected:
  explicit FloorStrip(int floor);

  [[nodiscard]] int floor() const { return tag(); }
  // The darkness of what has not been opened yet.
  Sprite& addShade(const Rect& area);
};

// The turning halo around a machine that wants a tap. It is hidden at first.
Sprite& addReadyHalo(Node& parent, Vec2 centre, float secondsPerFrame, float secondsPerTurn);

}  // namespace tower

#pragma once

#include <string>

#include "engine/sprite.h"

namespace actors {

// The picture that holds a floor's background among those of three other zones, and the band of it
// that is the floor's, in design points from its top.
[[nodiscard]] std::string groundPicture(int floor);
[[nodiscard]] engine::Rect groundBand(int floor);

// The 480 by 128 background of a floor, by its zone. Whatever stands on the floor is its child.
class FloorGround : public engine::Chained<FloorGround, engine::Sprite> {
 public:
  // Any number will do: a floor that the tower's table lacks looks like the endless ones.
  explicit FloorGround(int floor);
};

// The lift's shut door at a floor's right end.
engine::Sprite& addLiftGate(engine::Node& floor);

}  // namespace actors

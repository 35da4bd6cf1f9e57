#include "scenes/frontend/boot/touch_spot.h"

#include <cmath>

namespace frontend {

TouchSpot::TouchSpot(std::function<void()> tapped) : tapped_(std::move(tapped)) {
  listenToTouches(true);
}

TouchSpot& TouchSpot::reach(float pressScale, float releaseScale) {
  pressScale_ = pressScale;
  releaseScale_ = releaseScale;
  return *this;
}

TouchSpot& TouchSpot::onHeld(std::function<void(bool)> handler) {
  held_ = std::move(handler);
  return *this;
}

bool TouchSpot::onTouchBegan(Vec2 point) {
  if (!isWithin(pressScale_, point)) {
    return false;
  }
  held_(true);
  return true;
}

void TouchSpot::onTouchEnded(Vec2 point) {
  held_(false);
  if (isWithin(releaseScale_, point)) {
    tapped_();
  }
}

// By the parent's own size, so that one that shrinks under the finger does not slip away from it.
bool TouchSpot::isWithin(float timesItsSize, Vec2 point) const {
  const Vec2 offset = point - parent()->windowBounds().centre();
  const Vec2 limit = parent()->size().centre() * timesItsSize;
  return std::abs(offset.x) <= limit.x && std::abs(offset.y) <= limit.y;
}

}  // namespace frontend

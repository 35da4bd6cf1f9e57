#pragma once

#include <functional>

#include "ui/kit.h"

namespace frontend {

// Makes its parent tappable the way that the legal screens want it: without a pressed picture or a sound,
// and only for a touch that began on it.
class TouchSpot : public engine::Chained<TouchSpot> {
 public:
  explicit TouchSpot(std::function<void()> tapped);

  // How many times the parent's size a touch may begin in, and end in.
  TouchSpot& reach(float pressScale, float releaseScale);
  // Told when the finger comes down and when it goes.
  TouchSpot& onHeld(std::function<void(bool)> handler);

  bool onTouchBegan(Vec2 point) override;
  void onTouchEnded(Vec2 point) override;
  void onTouchCancelled() override { held_(false); }

 private:
  [[nodiscard]] bool isWithin(float timesItsSize, Vec2 point) const;

  std::function<void()> tapped_;
  std::function<void(bool)> held_ = [](bool /*isHeld*/) {};
  float pressScale_ = 1;
  float releaseScale_ = 1;
};

}  // namespace frontend

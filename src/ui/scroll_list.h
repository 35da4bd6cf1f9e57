#pragma once

#include <string>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "model/screen_values.h"

namespace ui {

// Follows a finger and moves a node up and down with it, gliding on and springing back at the bounds.
class DragScroll {
 public:
  void begin(engine::Vec2 finger, const engine::Node& layer);
  void move(engine::Vec2 finger);
  void end() { touch_.isDragging = false; }
  // Once a frame.
  void step(engine::Node& layer, float minY, float maxY, float dt);

  [[nodiscard]] float velocity() const { return touch_.velocity; }

 private:
  ScrollTouch touch_;
};

// A layer that any drag on the screen scrolls while it is shown. It keeps its place when hidden, and when
// it is emptied and filled again.
class ScrollList : public engine::Chained<ScrollList, engine::Layer> {
 public:
  // The layer's y stays between the two.
  ScrollList(float minY, float maxY);

  // A bound below 0 counts as 0.
  void setMaxY(float maxY);
  // A list row of the usual size, 24 points in, hanging from the given y.
  engine::Sprite& addRow(float top, const std::string& picture = "list(432x74).png");

  bool onTouchBegan(engine::Vec2 point) override;
  void onTouchMoved(engine::Vec2 point) override { drag_.move(point); }
  void onTouchEnded(engine::Vec2 /*point*/) override { drag_.end(); }
  void onTouchCancelled() override { drag_.end(); }

 private:
  DragScroll drag_;
  float minY_;
  float maxY_ = 0;
};

// From the top of one usual row to the top of the next.
inline constexpr float kRowPitch = 80;

}  // namespace ui

#pragma once

#include "engine/layer.h"

namespace engine {

// A window on taller content, which is dragged up and down and glides on when let go.
class ScrollView : public Chained<ScrollView, Clip> {
 public:
  // Opens at the top of the content.
  ScrollView(Size window, float contentHeight);

  // Put what scrolls in here; its lower left corner is the bottom of the content.
  [[nodiscard]] Node& content() { return content_; }

  bool onTouchBegan(Vec2 point) override;
  void onTouchMoved(Vec2 point) override;
  void onTouchEnded(Vec2 point) override;
  void onTouchCancelled() override;

 private:
  void scrollBy(float distance);
  void glide();

  Node& content_;
  bool dragging_ = false;
  float fingerY_ = 0;
  float draggedThisFrame_ = 0;
  float pointsPerFrame_ = 0;
};

}  // namespace engine

/*
 * Touches move the content at once and add up their distance, which glide() turns into a speed
 * once a frame. After release that speed carries the content on, shrinking each frame.
 */
#include "engine/scroll_view.h"

#include <algorithm>

namespace engine {

ScrollView::ScrollView(Size window, float contentHeight) : Chained(window), content_(add<Node>()) {
  content_.size({window.width, contentHeight}).y(window.height - contentHeight);
  listenToTouches(true);
  eachFrame([this](float /*dt*/) { glide(); });
}

bool ScrollView::onTouchBegan(Vec2 point) {
  dragging_ = covers(point);
  fingerY_ = toLocal(point).y;
  return dragging_;
}

void ScrollView::onTouchMoved(Vec2 point) {
  const float fingerY = toLocal(point).y;
  const float distance = fingerY - std::exchange(fingerY_, fingerY);
  draggedThisFrame_ += distance;
  scrollBy(distance);
}

void ScrollView::onTouchEnded(Vec2 /*point*/) {
  dragging_ = false;
}

void ScrollView::onTouchCancelled() {
  dragging_ = false;
  pointsPerFrame_ = 0;
}

void ScrollView::scrollBy(float distance) {
  // A window 300 high on content of 1000 lets y run from -700, the top, to 0, the bottom. Content
  // of 200 stays at 100, against the window's top.
  const float atTop = height() - content_.height();
  content_.y(std::clamp(content_.y() + distance, atTop, std::max(atTop, 0.0F)));
}

void ScrollView::glide() {
  constexpr float kKeptEachFrame = 0.95F;
  constexpr float kAtRest = 0.1F;
  const float dragged = std::exchange(draggedThisFrame_, 0);
  if (dragging_) {
    // Replaced even by 0, so a finger that rests before it lifts leaves no glide.
    pointsPerFrame_ = dragged;
  } else if (std::abs(pointsPerFrame_) > kAtRest) {
    pointsPerFrame_ *= kKeptEachFrame;
    scrollBy(pointsPerFrame_);
  }
}

}  // namespace engine

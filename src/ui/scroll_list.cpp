/*
 * Scrolls a layer up and down by touch. Touch events just record where the finger is, and the
 * layer moves in the per-frame step, where actualScrolling() turns that record, the bounds and the
 * current y into a new y and velocity.
 */
#include "ui/scroll_list.h"

#include <algorithm>

#include "model/game_data.h"

namespace ui {

using namespace engine;

void DragScroll::begin(Vec2 finger, const Node& layer) {
  // Current and previous y start out equal, so a new touch shows no movement until the finger
  // moves.
  touch_ = {.isDragging = true,
            .layerStartY = layer.y(),
            .touchStartY = finger.y,
            .touchCurY = finger.y,
            .touchPrevY = finger.y};
}

void DragScroll::move(Vec2 finger) {
  // The old current y becomes the previous one in the same step.
  touch_.touchPrevY = std::exchange(touch_.touchCurY, finger.y);
}

void DragScroll::step(Node& layer, float minY, float maxY, float dt) {
  const ScrollStep next = g_Data.actualScrolling(layer.y(), minY, maxY, touch_, dt);
  layer.y(next.y);
  touch_.velocity = next.velocity;
}

ScrollList::ScrollList(float minY, float maxY) : minY_(minY) {
  setMaxY(maxY);
  listenToTouches(true);
  eachFrame([this](float dt) {
    if (isVisible()) {
      drag_.step(*this, minY_, maxY_, dt);
    }
  });
}

void ScrollList::setMaxY(float maxY) {
  maxY_ = std::max(maxY, 0.0F);
}

Sprite& ScrollList::addRow(float top, const std::string& picture) {
  return add<Sprite>(picture).anchor(Anchor::TopLeft).at(24, top);
}

bool ScrollList::onTouchBegan(Vec2 point) {
  drag_.begin(point, *this);
  return true;
}

}  // namespace ui

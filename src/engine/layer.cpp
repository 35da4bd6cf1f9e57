/*
 * Sizes layers to the design area, fills those made with a colour, and confines a clip's children
 * in both drawing and the search for menu items.
 */
#include "engine/layer.h"

#include "engine/canvas.h"
#include "engine/director.h"

namespace engine {

Layer::Layer() {
  size(director().designSize()).anchor(Anchor::Centre);
  placeByCorner();
}

Layer::Layer(Color fill, float fillOpacity) : Layer() {
  filled_ = true;
  color(fill).opacity(fillOpacity);
}

void Layer::draw(Canvas& canvas, const Transform& toPixels, const Tint& tint) {
  if (filled_) {
    canvas.fill(size(), toPixels, tint);
  }
}

MenuItem* Clip::itemAt(Vec2 windowPoint) {
  return covers(windowPoint) ? Node::itemAt(windowPoint) : nullptr;
}

void Clip::drawWithChildren(Canvas& canvas, const Transform& toPixels, const Tint& tint) {
  const Rect outer = canvas.clip();
  // Overlapping with the outer clip keeps a nested clip inside its parent's. The outer one is put
  // back afterwards, or later siblings would be cut too.
  const Rect inner = outer.overlap(toPixels.apply(Rect({}, size())));
  if (inner.width >= 1 && inner.height >= 1) {
    canvas.clip(inner);
    Node::drawWithChildren(canvas, toPixels, tint);
    canvas.clip(outer);
  }
}

}  // namespace engine

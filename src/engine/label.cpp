/*
 * Measures text as soon as it or its style changes, but renders it only when drawn. Setters go
 * through layOut, which sets the node's size and marks the picture as out of date; draw then lets
 * refreshPicture decide whether to render again. Both take the typesetter from the director, so
 * one must exist before a label is made.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/director.h"

namespace engine {
namespace {

bool nearlyEqual(float one, float other) {
  // Relative to the second scale: around 2, a difference of up to 0.002 counts as equal.
  return std::abs(one - other) <= 0.001F * other;
}

// Moves an upright picture by less than a pixel so that its own pixels meet the window's.
Transform onWholePixels(Transform toPixels, const Rect& area) {
  if (toPixels.b == 0 && toPixels.c == 0) {
    const Vec2 corner = toPixels.apply(Vec2{area.x, area.top()});
    toPixels.tx += std::round(corner.x) - corner.x;
    toPixels.ty += std::round(corner.y) - corner.y;
  }
  return toPixels;
}

}  // namespace

Label::Label(std::string_view content, float fontSize) : text_(content), fontSize_(fontSize) {
  anchor(Anchor::Centre);
  layOut();
}

Label& Label::text(std::string_view content) {
  if (content == text_) {
    return *this;
  }
  text_ = content;
  return layOut();
}

Label& Label::align(Align alignment) {
  style_.align = alignment;
  return layOut();
}

Label& Label::box(Size bounds) {
  style_.wrapWidth = bounds.width;
  boxHeight_ = bounds.height;
  return layOut();
}

Label& Label::shrinkToFit(float maxWidth) {
  maxWidth_ = maxWidth;
  return layOut();
}

Label& Label::cutToFit(float maxWidth) {
  style_.cutWidth = maxWidth;
  return layOut();
}

Label& Label::layOut() {
  Typesetter& typesetter = director().platform().typesetter;
  // Starts from the requested size each time, so that shrinking does not add up over calls. Text
  // 300 wide at size 30 with a limit of 200 gets size 20 and is measured again.
  style_.fontSize = fontSize_;
  Size measured = typesetter.measure(text_, style_);
  if (maxWidth_ > 0 && measured.width > maxWidth_) {
    style_.fontSize *= maxWidth_ / measured.width;
    measured = typesetter.measure(text_, style_);
  }
  pictureScale_ = 0;
  return size({measured.width, boxHeight_ > 0 ? boxHeight_ : measured.height});
}

// A label that is being scaled keeps the picture it has, and gets a sharp one once it holds still.
void Label::refreshPicture(float pixelsPerPoint, float windowPixelsPerPoint) {
  // The first draw compares with 0 and so counts as moving. If the label is growing from 0.2 to 2
  // in a window of scale 2, it is rendered at 2 at once and kept; if it comes to rest at 3, it is
  // rendered again at 3.
  const bool holdsStill = std::exchange(lastDrawnScale_, pixelsPerPoint) == pixelsPerPoint;
  if (pictureScale_ > 0 && (!holdsStill || nearlyEqual(pictureScale_, pixelsPerPoint))) {
    return;
  }
  pictureScale_ = holdsStill ? pixelsPerPoint : std::max(pixelsPerPoint, windowPixelsPerPoint);
  const Platform& platform = director().platform();
  const TextImage rendered = platform.typesetter.render(text_, style_, pictureScale_);
  const Rect& area = rendered.area;
  // The rendered area counts down from the top, the node up from the bottom: in a height of 40, an
  // area at y 5 and 20 high lands at 15.
  pictureArea_ = {area.x, height() - area.y - area.height, area.width, area.height};
  picture_ = rendered.image.pixels.empty() ? nullptr : platform.renderer.createTexture(rendered.image);
}

void Label::draw(Canvas& canvas, const Transform& toPixels, const Tint& tint) {
  if (text_.empty() || !canvas.canSee(toPixels, {{}, size()})) {
    return;
  }
  // The length of the mapped vertical axis, which a rotation leaves unchanged.
  refreshPicture(static_cast<float>(std::hypot(toPixels.c, toPixels.d)), canvas.pixelsPerPoint());
  if (picture_) {
    canvas.drawTexture(*picture_, pictureArea_, onWholePixels(toPixels, pictureArea_), tint);
  }
}

}  // namespace engine

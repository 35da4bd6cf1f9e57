/*
 * Draws a picture frame, or a plain rectangle while it has no page. The constructors all pass
 * through the empty one, which sets the centre anchor, and names are looked up in the director's
 * pictures before the frame is copied in.
 */
#include "engine/sprite.h"

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/pictures.h"

namespace engine {

Sprite::Sprite() {
  anchor(Anchor::Centre);
}

Sprite::Sprite(const std::string& name) : Sprite(director().pictures().frame(name)) {}

Sprite::Sprite(const std::string& name, const Rect& cut) : Sprite(director().pictures().cut(name, cut)) {}

Sprite::Sprite(const Frame& picture) : Sprite() {
  frame(picture);
}

Sprite::Sprite(Size rectangle) : Sprite() {
  size(rectangle);
}

Sprite& Sprite::frame(const std::string& name) {
  return frame(director().pictures().frame(name));
}

Sprite& Sprite::frame(const Frame& picture) {
  frame_ = picture;
  return size(picture.size);
}

Sprite& Sprite::flipX(bool flipped) {
  flippedX_ = flipped;
  return *this;
}

Sprite& Sprite::flipY(bool flipped) {
  flippedY_ = flipped;
  return *this;
}

Sprite& Sprite::glow() {
  blend_ = Blend::Glow;
  return *this;
}

void Sprite::draw(Canvas& canvas, const Transform& toPixels, const Tint& tint) {
  if (frame_.page == nullptr) {
    // Uses the node's present size, whereas a flip below goes by the frame's own.
    canvas.fill(size(), toPixels, tint, blend_);
  } else if (flippedX_ || flippedY_) {
    // Mirroring about 0 would throw the picture outside its box, so it is moved back by its size:
    // at width 40, x 10 becomes -10 + 40 = 30.
    const Transform flip{.a = flippedX_ ? -1.0 : 1.0,
                         .d = flippedY_ ? -1.0 : 1.0,
                         .tx = flippedX_ ? frame_.size.width : 0,
                         .ty = flippedY_ ? frame_.size.height : 0};
    canvas.drawFrame(frame_, toPixels * flip, tint, blend_);
  } else {
    canvas.drawFrame(frame_, toPixels, tint, blend_);
  }
}

}  // namespace engine

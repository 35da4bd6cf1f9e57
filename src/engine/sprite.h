#pragma once

#include <string>

#include "engine/frame.h"
#include "engine/node.h"

namespace engine {

enum class Blend : std::uint8_t;

// A picture or a plain rectangle, anchored at its centre unless told otherwise.
class Sprite : public Chained<Sprite> {
 public:
  // Empty until it gets a frame.
  Sprite();
  // A frame of any sheet or, failing that, a picture file.
  explicit Sprite(const std::string& name);
  // A part of a picture, in design points with y counted from its top.
  Sprite(const std::string& name, const Rect& cut);
  explicit Sprite(const Frame& picture);
  // A white rectangle, to be coloured. It follows later changes of size.
  explicit Sprite(Size rectangle);

  // A new frame brings its size, and keeps anchor, flip and scale.
  Sprite& frame(const std::string& name);
  Sprite& frame(const Frame& picture);
  [[nodiscard]] const Frame& frame() const { return frame_; }

  // Mirrors the picture alone; a negative scale mirrors the children too.
  Sprite& flipX(bool flipped = true);
  Sprite& flipY(bool flipped = true);
  [[nodiscard]] bool isFlippedX() const { return flippedX_; }

  // Adds light instead of covering what is behind: black shows nothing.
  Sprite& glow();

 protected:
  void draw(Canvas& canvas, const Transform& toPixels, const Tint& tint) override;

 private:
  Frame frame_;
  Blend blend_{};
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine

#pragma once

#include "engine/node.h"

namespace engine {

// A node of the window's size that is placed by its lower left corner and scales about its centre.
class Layer : public Chained<Layer> {
 public:
  Layer();
  // A layer that fills its area with a colour.
  Layer(Color fill, float fillOpacity);

 protected:
  void draw(Canvas& canvas, const Transform& toPixels, const Tint& tint) override;

 private:
  bool filled_ = false;
};

// Shows its children, and lets their menu items be touched, only inside its own rectangle.
class Clip : public Chained<Clip> {
 public:
  explicit Clip(Size window) { size(window); }

  [[nodiscard]] MenuItem* itemAt(Vec2 windowPoint) override;

 protected:
  void drawWithChildren(Canvas& canvas, const Transform& toPixels, const Tint& tint) override;
};

}  // namespace engine

/*
 * Maps points and rectangles forward through apply and points back through applyInverse, and
 * intersects rectangles.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Vec2::length() const {
  return std::hypot(x, y);
}

Rect Rect::overlap(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  return {left, bottom, std::max(0.0F, std::min(right(), other.right()) - left),
          std::max(0.0F, std::min(top(), other.top()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const {
  const Vec2 centre = apply(rect.centre());
  // The centre is mapped and the extents add up as absolute values, so turns and flips keep sizes
  // positive: with a = d = 0, b = 1 and c = -1, a 10 by 4 rectangle becomes 4 wide and 10 high.
  const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
  const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Vec2 Transform::applyInverse(Vec2 point) const {
  constexpr double kCollapsed = 1e-12;
  // Tested before the divisions below, which a determinant of zero would break.
  const double determinant = a * d - b * c;
  if (std::abs(determinant) < kCollapsed) {
    constexpr float kNowhere = std::numeric_limits<float>::lowest();
    return {kNowhere, kNowhere};
  }
  const double x = point.x - tx;
  const double y = point.y - ty;
  return {(d * x - c * y) / determinant, (a * y - b * x) / determinant};
}

}  // namespace engine

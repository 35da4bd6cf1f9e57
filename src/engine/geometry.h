#pragma once

#include <cstdint>

namespace engine {

// The constructors below take any kind of number, so that a layout can mix whole and fractional
// coordinates without casts.

// A point or an offset in design points. y grows upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(auto atX, auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

  [[nodiscard]] float length() const;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(auto wide, auto high) : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

  [[nodiscard]] constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

// An upright rectangle. Its edges belong to it.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(Vec2 origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}
  constexpr Rect(auto left, auto bottom, auto wide, auto high)
      : x(static_cast<float>(left)),
        y(static_cast<float>(bottom)),
        width(static_cast<float>(wide)),
        height(static_cast<float>(high)) {}

  [[nodiscard]] constexpr float right() const { return x + width; }
  [[nodiscard]] constexpr float top() const { return y + height; }
  [[nodiscard]] constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  [[nodiscard]] constexpr Size size() const { return {width, height}; }

  [[nodiscard]] constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
  }
  [[nodiscard]] constexpr bool touches(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  // What both rectangles cover; without width or height when they are apart.
  [[nodiscard]] Rect overlap(const Rect& other) const;

  constexpr bool operator==(const Rect&) const = default;
};

// The point of a node that its position places, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomCentre{0.5F, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Centre{0.5F, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopCentre{0.5F, 1};
inline constexpr Vec2 TopRight{1, 1};
}  // namespace Anchor

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr float kOpaque = 255;

// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty). It is kept in double precision so
// that things millions of points down a scrolled layer still meet without a seam.
struct Transform {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  [[nodiscard]] Vec2 apply(Vec2 point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
  }
  // The smallest upright rectangle around the mapped one.
  [[nodiscard]] Rect apply(const Rect& rect) const;

  // The point that maps to the given one. A map that collapses space gives a point that lies in no
  // rectangle, so whatever is scaled to nothing cannot be hit.
  [[nodiscard]] Vec2 applyInverse(Vec2 point) const;

  // This map after the inner one.
  Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
};

}  // namespace engine

#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

// The value truncated toward zero. Unlike a cast it is defined for every input: it stops at the
// ends of the result's type, and gives 0 for what is not a number.
template <std::signed_integral Whole = std::int64_t, std::floating_point Real>
constexpr Whole wholePart(Real value) {
  using Limits = std::numeric_limits<Whole>;
  constexpr Real kBound = -static_cast<Real>(Limits::min());
  if (value > -kBound && value < kBound) {
    return static_cast<Whole>(value);
  }
  if (value > 0) {
    return Limits::max();
  }
  return value < 0 ? Limits::min() : 0;
}

// The sum, stopping at the ends of 64 bits.
constexpr std::int64_t saturatingAdd(std::int64_t left, std::int64_t right) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (right > 0) {
    return left > Limits::max() - right ? Limits::max() : left + right;
  }
  return left < Limits::min() - right ? Limits::min() : left + right;
}

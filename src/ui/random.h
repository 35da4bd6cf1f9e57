#pragma once

#include <cstdint>

// Chance that only changes how things look. The rules roll dice of their own, so that sparks and
// strolling zombies never decide a fight.
namespace ui {

void seedLooks(std::uint32_t seed);

// From 0 to bound - 1.
[[nodiscard]] int roll(int bound);
// The same, for coordinates and times.
[[nodiscard]] inline float scatter(int bound) {
  return static_cast<float>(roll(bound));
}

}  // namespace ui

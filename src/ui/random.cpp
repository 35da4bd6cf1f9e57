/*
 * Draws numbers below a bound from one seedable generator; a bound under 1 gives 0 and draws
 * nothing.
 */
#include "ui/random.h"

#include <random>

namespace ui {
namespace {

std::minstd_rand looks;

}  // namespace

void seedLooks(std::uint32_t seed) {
  looks.seed(seed);
}

int roll(int bound) {
  return bound > 0 ? static_cast<int>(looks() % static_cast<unsigned>(bound)) : 0;
}

}  // namespace ui

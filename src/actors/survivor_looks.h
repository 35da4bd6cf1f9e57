#pragma once

#include <string>

#include "engine/action.h"

namespace actors {

// How a kind of survivor (from 0) runs: its steps, the first of which is its stance, and its shadow.
struct SurvivorLook {
  engine::FrameNames steps;
  std::string shadow;
};
[[nodiscard]] SurvivorLook survivorLook(int kind);

// A kind's face, as the rescue list and its first rescue show it.
[[nodiscard]] std::string survivorIcon(int kind);

}  // namespace actors

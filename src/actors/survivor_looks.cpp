/*
 * Names a survivor's pictures. Kinds count from 0 but names from 1: kind 0 gives surv01_1.png and
 * icon_s_001.png.
 */
#include "actors/survivor_looks.h"

#include <fmt/format.h>

namespace actors {

SurvivorLook survivorLook(int kind) {
  const std::string pictures = fmt::format("surv{:02}_", kind + 1);
  return {engine::frameNames(pictures + "{}.png", 1, 4), pictures + "s.png"};
}

std::string survivorIcon(int kind) {
  return fmt::format("icon_s_{:03}.png", kind + 1);
}

}  // namespace actors

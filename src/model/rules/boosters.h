#pragma once

#include <optional>

#include "model/game_data.h"
#include "model/rules/wallet.h"

// The nine boosters, which are bought level by level with cubes.
namespace rules {

enum class Booster {
  Carrier,
  Laser,
  Refrigerator,
  CubeDetector,
  ZombieDetector,
  SuperArms,
  BombStrength,
  SearchShips,
  BombMaker,
};
inline constexpr int kBoosterCount = 9;

struct BoosterState {
  int level = 0;                 // for the carrier, how many there are
  float value = 0;               // the effect at that level, in the booster's own unit; none for a detector
  std::optional<int> nextPrice;  // in cubes; none at the top level
};
[[nodiscard]] BoosterState boosterState(const GameData& data, Booster booster);

[[nodiscard]] bool isDetector(Booster booster);
// The starter package brings both detectors, so it is offered only to those who have neither.
[[nodiscard]] bool isStarterPackOffered(const GameData& data);

struct BoosterPurchase {
  bool raised = false;
  std::optional<Shortfall> shortfall;
};
// At the top level nothing is charged and nothing raised.
[[nodiscard]] BoosterPurchase buyBoosterLevel(GameData& data, Booster booster);

}  // namespace rules

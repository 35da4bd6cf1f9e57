#pragma once

#include <optional>
#include <vector>

#include "model/game_data.h"

// Super zombies come to the cleared floors in waves, and leave again unless they are fought (fight.h).
namespace rules {

struct BossSighting {
  int floor = 0;
  bool isHyper = false;

  bool operator==(const BossSighting&) const = default;
};

struct BossWave {
  std::vector<BossSighting> arrived;
  std::vector<BossSighting> left;
};

// To be called once a second while the tower is shown. Between waves, nothing comes or goes.
BossWave tickSuperZombies(GameData& data);

// Takes the floor's super zombie away, if it has one.
std::optional<BossSighting> removeSuperZombie(GameData& data, int floor);

}  // namespace rules

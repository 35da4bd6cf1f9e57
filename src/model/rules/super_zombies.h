#pragma once

#include <vector>

#include "model/game_data.h"

// Super zombies come to the cleared floors in waves, and leave again unless they are fought (fight.h).
namespace rules {

// The floors on which one came or went.
struct BossWave {
  std::vector<int> arrived;
  std::vector<int> left;
};

// To be called once a second while the tower is shown. Between waves, nothing comes or goes.
BossWave tickSuperZombies(GameData& data);

// Takes away the super zombie that the floor has.
void removeSuperZombie(GameData& data, t_floor& row);

}  // namespace rules

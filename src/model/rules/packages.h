#pragma once

#include "model/game_data.h"

namespace rules {

inline constexpr int kVideoRewardCubes = 50;

// Pays for a rewarded video that was watched to its end.
void grantVideoReward(GameData& data);

}  // namespace rules

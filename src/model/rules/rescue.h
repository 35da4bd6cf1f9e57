#pragma once

#include "model/game_data.h"

// Survivors rescued from the tower's doors are traded in the command centre, a batch of one kind for
// that kind's reward.
namespace rules {

// Whether a whole batch of the kind is waiting.
[[nodiscard]] bool canClaimRescueReward(const GameData& data, int kind);

// Trades one batch for its reward. False, and nothing changes, if the batch is not complete.
bool claimRescueReward(GameData& data, int kind);

}  // namespace rules

/*
 * Compares the rescues of a kind with the batch size and trades one batch per call.
 */
#include "model/rules/rescue.h"

#include "model/rules/wallet.h"

namespace rules {

bool canClaimRescueReward(const GameData& data, int kind) {
  const t_rescue_mission& row = data.rescueTbl.at(kind);
  return row.rescueCnt >= row.required;
}

bool claimRescueReward(GameData& data, int kind) {
  if (!canClaimRescueReward(data, kind)) {
    return false;
  }
  // The check above has already tested the index with at().
  t_rescue_mission& row = data.rescueTbl[kind];
  // Surplus rescues are kept: 7 with a batch of 3 leaves 4.
  data.add(row.rescueCnt, -row.required);
  // Rescues pay money or cubes and nothing else.
  if (row.rewardKind == REWARD_MONEY || row.rewardKind == REWARD_QCUBE) {
    grantReward(data, row.rewardKind, row.rewardAmount);
  }
  return true;
}

}  // namespace rules

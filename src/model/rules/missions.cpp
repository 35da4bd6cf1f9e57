/*
 * Moves missions from in progress to claimable to claimed, and reports platform achievements. The
 * rules scan the whole mission table for matching goals and leave the change of state to the
 * GameData methods below, which ignore a mission no longer in progress. Reporting the same
 * progress repeatedly is therefore harmless, and a claimed mission never becomes claimable again
 * through them.
 */
#include "model/rules/missions.h"

#include "model/rules/wallet.h"

namespace rules {

void finishMissions(GameData& data, MissionGoal goal, double reached) {
  for (const t_achievement& mission : data.achiTbl) {
    if (mission.goal == goal && reached >= mission.threshold) {
      data.safeSetMissionAsFinished(mission.idx);
    }
  }
}

void countBossKill(GameData& data, int boss) {
  for (const t_achievement& mission : data.achiTbl) {
    // For this goal the threshold is not an amount but a row of bossTbl. The number of wins needed
    // is in target.
    if (mission.goal == MissionGoal::BossKills && mission.threshold == boss) {
      data.safeIncBossKillMission(mission.idx);
    }
  }
}

bool isMissionListed(const GameData& data, const t_achievement& mission) {
  // Strictly below: a mission with floorReq 50 is listed from floor 51 on.
  return mission.floorReq < data.curFlr;
}

bool claimMission(GameData& data, int mission) {
  t_achievement& row = data.achiTbl.at(mission);
  if (row.achistat != ACHI_CLAIMABLE) {
    return false;
  }
  // Marked before the reward is paid; a second call then fails the check above.
  data.set(row.achistat, ACHI_CLAIMED);
  data.isNewMsnDone = false;
  // Missions pay money or cubes and nothing else.
  if (row.rewardKind == REWARD_MONEY || row.rewardKind == REWARD_QCUBE) {
    grantReward(data, row.rewardKind, row.rewardAmount);
  }
  return true;
}

void reportAchievement(GameData& data, Achievement achievement) {
  data.surroundings().reportAchievement(data.gpgsAchiId[achievement]);
}

void reportMilestones(GameData& data, int total, const std::array<Achievement, 3>& achievements) {
  int milestone = 100;
  for (const Achievement achievement : achievements) {
    // A total of 1500 reports the first two achievements, again on every call, and not the third.
    if (total >= milestone) {
      reportAchievement(data, achievement);
    }
    milestone *= 10;
  }
}

}  // namespace rules

void GameData::safeSetMissionAsFinished(int mission) {
  t_achievement& row = achiTbl[mission];
  if (row.achistat != ACHI_IN_PROGRESS) {
    return;
  }
  set(row.achistat, ACHI_CLAIMABLE);
  // No alert for a mission that the command centre does not list yet.
  if (row.floorReq < curFlr) {
    isNewMsnDone = true;
  }
}

void GameData::safeIncBossKillMission(int mission) {
  t_achievement& row = achiTbl[mission];
  if (row.achistat != ACHI_IN_PROGRESS) {
    return;
  }
  add(row.achicnt, 1);
  // With a target of 5, the fifth win makes the mission claimable and later wins are no longer
  // counted.
  if (row.achicnt >= row.target) {
    set(row.achistat, ACHI_CLAIMABLE);
    isNewMsnDone = true;
  }
}

// Starts the count afresh when the device's day differs from the saved one. startFight picks its
// boss by the same HBgameWDay, so the opponent changes along with the count.
void GameData::checkWDayForHBMission() {
  const int today = getPresentWDayFromDevice();
  if (today != HBgameWDay) {
    set(HBgameWDay, today);
    set(HBkillcount, 0);
    set(HBmissionclear, false);
  }
}

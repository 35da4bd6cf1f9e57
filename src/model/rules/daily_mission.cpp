/*
 * Runs the daily hyper boss mission from the kill count and the claimed flag in GameData, and
 * grants its reward.
 */
#include "model/rules/daily_mission.h"

#include "model/rules/wallet.h"

namespace rules {

const t_superzombie& todaysHyperBoss(const GameData& data) {
  return data.bossTbl.at(kFloorBossCount + data.HBgameWDay);
}

bool isDailyMissionListed(const GameData& data) {
  return !data.HBmissionclear && data.curFlr >= kHyperBossDepth;
}

bool isDailyMissionDone(const GameData& data) {
  return data.HBkillcount >= kHyperBossKillsPerDay;
}

DailyClaim claimDailyMission(GameData& data) {
  if (data.HBmissionclear) {
    return {.refusal = DailyRefusal::Taken};
  }
  if (!isDailyMissionDone(data)) {
    return {.refusal = DailyRefusal::TooFewCatches};
  }
  // Set before the reward is granted, so that a second claim is refused as Taken.
  data.set(data.HBmissionclear, true);
  const t_superzombie& boss = todaysHyperBoss(data);
  // Bounds of 5 and 10 give 5 to 9.
  const DailyReward reward{boss.rewardKind, boss.rewardMin + data.random(boss.rewardMax - boss.rewardMin)};
  grantReward(data, reward.kind, reward.amount);
  return {.reward = reward};
}

TimeLeft timeUntilMidnight(const GameData& data) {
  constexpr int kLastHour = 23;
  constexpr int kLastMinute = 59;
  const LocalDate now = data.surroundings().today();
  // The minute under way is not counted: 22:30 leaves 1 hour and 29 minutes.
  return {kLastHour - now.hour, kLastMinute - now.minute};
}

}  // namespace rules

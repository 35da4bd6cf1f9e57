#pragma once

#include <optional>

#include "model/game_data.h"

// Each week day has its hyper boss. From kHyperBossDepth on, catching it kHyperBossKillsPerDay times
// earns a reward of the day, once; the mission begins again on the next week day.
namespace rules {

inline constexpr int kHyperBossDepth = 100;
inline constexpr int kHyperBossKillsPerDay = 10;

// The row of bossTbl of the mission's day.
[[nodiscard]] const t_superzombie& todaysHyperBoss(const GameData& data);

// Whether the command centre shows the mission: deep enough, and its reward not yet taken.
[[nodiscard]] bool isDailyMissionListed(const GameData& data);
[[nodiscard]] bool isDailyMissionDone(const GameData& data);

enum class DailyRefusal { Taken, TooFewCatches };

struct DailyReward {
  RewardKind kind = REWARD_MONEY;
  int amount = 0;
};

struct DailyClaim {
  std::optional<DailyRefusal> refusal;
  DailyReward reward;  // when not refused
};

// Draws the amount between the day's bounds, the maximum excluded, and grants it. One draw.
[[nodiscard]] DailyClaim claimDailyMission(GameData& data);

// Whole hours and minutes left until local midnight; both 0 from 23:59 on.
struct TimeLeft {
  int hours = 0;
  int minutes = 0;
};
[[nodiscard]] TimeLeft timeUntilMidnight(const GameData& data);

}  // namespace rules

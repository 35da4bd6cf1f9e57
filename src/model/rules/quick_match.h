#pragma once

#include <array>
#include <string>

#include "model/game_data.h"

// The quick match is decided on this device for both sides. The opponent's message comes from another
// device, so the battle reads it only through a checked copy.
namespace rules {

// One side of a quick match, in the terms of the quick-match message.
struct MatchSide {
  int floor = 1;
  int soldierLevel = 1;
  int extraSoldiers = 0;  // the squad is one more
  int vehicleLevel = 1;
  int drillLevel = 1;
  int bodyLevel = 1;
  int turbineLevel = 1;
  int laserLevel = 0;
  std::array<int, kMaxSquadSize> specialistLevels{};  // 0 where no specialist is hired
  int supportArmsLevel = 0;
  int wins = 0;
  int losses = 0;
  int streaks = 0;  // completed win streaks
};

// This player as the opponent sees them.
[[nodiscard]] MatchSide mySide(const GameData& data);
// The opponent's message, each value brought into the range that the tables hold.
[[nodiscard]] MatchSide awaySide(const std::array<int, kQuickMatchValueCount>& message);

// The opponent's squad: soldiers and specialists as the message tells, without enhancements.
[[nodiscard]] float awaySquadPower(const GameData& data, const MatchSide& side);

// A country code that names a flag: one of the country table's, or "none".
[[nodiscard]] std::string flagCode(const GameData& data, const std::string& countryCode);

enum class MatchResult { Won, Lost, Rematch };

struct MatchDraw {
  int bossIdx = 0;  // a floor boss's row
  bool isMyBossGiant = false;
  bool isMyBossInjured = false;
  bool isAwayBossGiant = false;
  bool isAwayBossInjured = false;
  float awayBossHp = 0;
  float myBossHp = 0;
  bool isAwayWin = false;
  bool isMyWin = false;
  MatchResult result = MatchResult::Lost;
};

// Draws one battle: counts it, and raises the streak when only this player wins.
[[nodiscard]] MatchDraw drawQuickMatch(GameData& data, float myPower, float awayPower);
// Counts the end of a battle once it is shown. A rematch counts nothing.
void countQuickMatchEnd(GameData& data, MatchResult result);

inline constexpr int kFinalStreak = 5;

// Quantum Cubes for a streak of wins, doubling with each; nothing for none.
[[nodiscard]] int streakReward(int streak);
// Pays the reward of the streak at hand and ends the streak, so that it cannot be paid twice. Returns
// what was paid.
int takeStreakReward(GameData& data);
// Ends the streak without paying.
void endStreak(GameData& data);

}  // namespace rules

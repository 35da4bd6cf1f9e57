#pragma once

// The nodes of the sortie that are looked up again, or that others may look for.
namespace sortie {

inline constexpr int TAG_SPEED_ICON = 101;
inline constexpr int TAG_SPEED_LABEL = 102;
inline constexpr int TAG_DANGER = 103;
inline constexpr int TAG_REWARD_ICON = 104;
inline constexpr int TAG_TITLE = 105;
inline constexpr int TAG_MAP = 106;
inline constexpr int TAG_BOSS = 107;
inline constexpr int TAG_PANEL = 108;
inline constexpr int TAG_CREW_ICON = 11;  // in the panel, as are the odds
inline constexpr int TAG_ODDS = 13;
inline constexpr int TAG_ODDS_PERCENT = 14;
inline constexpr int TAG_RESULT_ROW = 151;  // + the row
inline constexpr int TAG_FIGHTER = 201;     // + the fighter
inline constexpr int TAG_FIGHTER_GROUP = 206;
inline constexpr int TAG_MISSILE = 211;  // + the missile
inline constexpr int kMissileCount = 3;
inline constexpr int kSmokingTags = 5;  // 211 to 215 trail smoke

}  // namespace sortie

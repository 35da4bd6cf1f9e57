#pragma once

// The nodes of the fight that are looked up again, or that others may look for.
namespace fight {

inline constexpr int TAG_SPEED_LABEL = 241;
inline constexpr int TAG_SPEED_ICON = 242;
inline constexpr int TAG_STRIP = 252;
inline constexpr int TAG_OPERATOR = 253;
inline constexpr int TAG_BOSS = 254;
inline constexpr int TAG_TITLE = 255;
inline constexpr int TAG_ODDS = 262;
inline constexpr int TAG_ODDS_PERCENT = 264;
inline constexpr int TAG_GIANT_BONUS = 265;
inline constexpr int TAG_SUPPORT_ARMS = 270;
inline constexpr int TAG_SQUAD = 400;       // + the member's slot
inline constexpr int TAG_RESULT_ROW = 410;  // + the row
inline constexpr int TAG_CUBE_RETRY = 11;
inline constexpr int TAG_TRACKER_RETRY = 12;
inline constexpr int TAG_SUPER_DNA_LESSON = 601;

}  // namespace fight

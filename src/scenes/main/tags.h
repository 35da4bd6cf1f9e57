#pragma once

// The tags of the main play scene's popups.
inline constexpr int TAG_FIRST_SURVIVOR = 601;
inline constexpr int TAG_FIRST_CUBE = 611;
inline constexpr int TAG_MISSION_STORY = 621;
inline constexpr int TAG_SUPPLY_BOX = 631;
inline constexpr int TAG_REVIEW_REQUEST = 651;

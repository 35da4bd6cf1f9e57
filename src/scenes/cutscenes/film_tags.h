#pragma once

// The actors of the opening, as fixed tags on its world layer.
inline constexpr int TAG_OPENING_COVER = 100;
inline constexpr int TAG_OPENING_JACK = 101;
inline constexpr int TAG_OPENING_SOLDIER = 110;
inline constexpr int TAG_OPENING_ROBOT = 111;
inline constexpr int TAG_OPENING_DARK_RIGHT = 120;
inline constexpr int TAG_OPENING_GATE = 121;
inline constexpr int TAG_OPENING_GATE_GLOW = 122;
inline constexpr int TAG_OPENING_DARK_LEFT = 123;
inline constexpr int TAG_OPENING_DARK_LOW = 124;
inline constexpr int TAG_OPENING_ZOMBIE = 510;  // and the next two
inline constexpr int kOpeningZombies = 3;

// Animations that a later step stops, by action tag.
inline constexpr int ACT_OPENING_JACK = 112;
inline constexpr int ACT_OPENING_SOLDIER = 113;

// The actors of the ending.
inline constexpr int TAG_ENDING_DARK = 201;
inline constexpr int TAG_ENDING_JACK = 202;
inline constexpr int TAG_ENDING_ALICE = 203;
inline constexpr int TAG_ENDING_EYE = 204;
inline constexpr int TAG_ENDING_BOMB = 205;
inline constexpr int TAG_ENDING_VILLAIN = 206;
inline constexpr int TAG_ENDING_HOOK = 207;
inline constexpr int TAG_ENDING_COUNTDOWN = 208;
inline constexpr int TAG_ENDING_TEARS = 101;  // on Alice
inline constexpr int TAG_CREDITS_COVER = 200;
inline constexpr int TAG_CREDITS_PAIR = 202;

inline constexpr int ACT_ENDING_BREATH = 251;
inline constexpr int ACT_ENDING_WALK = 252;
inline constexpr int ACT_ENDING_SOB = 253;
inline constexpr int ACT_ENDING_LAUGH = 254;
inline constexpr int ACT_ENDING_CHANGE = 255;

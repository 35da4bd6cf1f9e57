#pragma once

// The node tags that several screens know.

inline constexpr int TAG_BUILD_NOW_POPUP = 220;
inline constexpr int TAG_TUTORIAL_POINTER = 233;
inline constexpr int TAG_MODAL_OVERLAY = 801;
inline constexpr int TAG_MINI_CASH_SHOP = 2101;
inline constexpr int TAG_MINI_MONEY_SHOP = 2151;
inline constexpr int TAG_KATE_BUY_POPUP = 2201;
inline constexpr int TAG_IAP_WAIT = 2301;

inline constexpr int TAG_HUD_MONEY = 3001;
inline constexpr int TAG_HUD_FLOOR = 3002;
inline constexpr int TAG_HUD_FLOOR_PROGRESS = 3003;
inline constexpr int TAG_HUD_STORAGE = 3004;
inline constexpr int TAG_HUD_MISSION_ALERT = 3005;
inline constexpr int TAG_HUD_STORAGE_ALERT = 3006;
inline constexpr int TAG_HUD_PATROL_ALERT = 3007;

namespace ui {

// What lies over what, among the children of a screen.
inline constexpr int kListZ = -1;
inline constexpr int kPopupZ = 99;
inline constexpr int kToastZ = 999;

}  // namespace ui

#pragma once

#include "engine/geometry.h"

// The window in design points, set once at launch. Layouts are written for 480 by 800, and the window
// grows along one side to the screen's shape.
inline float g_Game_Center_X = 0;
inline float g_Game_Center_Y = 0;
inline float g_Game_Width = 0;
inline float g_Game_Height = 0;
inline float g_Game_Rate_X = 0;  // width / 480
inline float g_Game_Rate_Y = 0;  // height / 800
inline float g_Game_X = 0;       // left edge of the centred 480 by 800 area
inline float g_Game_Y = 0;       // its bottom edge
inline bool g_Game_isFat = false;

namespace ui {

inline constexpr engine::Size kLayoutSize{480, 800};
// The middle of a screen laid out on that area, whatever the window.
inline constexpr float kLayoutMiddleX = kLayoutSize.width / 2;

void setMetrics(engine::Size window);

[[nodiscard]] inline engine::Size windowSize() {
  return {g_Game_Width, g_Game_Height};
}

[[nodiscard]] inline engine::Vec2 windowCentre() {
  return {g_Game_Center_X, g_Game_Center_Y};
}

// An x of the 480-wide layout, stretched over the window.
[[nodiscard]] inline float across(float x) {
  return x * g_Game_Rate_X;
}

// The y that hangs this far below the window's top edge.
[[nodiscard]] inline float fromTop(float distance) {
  return g_Game_Height - distance;
}

// Where a layer that is scaled to the window's width is placed.
[[nodiscard]] float layerCentreX();

}  // namespace ui

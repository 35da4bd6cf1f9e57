#pragma once

#include <string>

// What GameData works out for the screens, which apply it to their nodes.

struct TopBarTexts {
  std::string money;
  std::string floor;
  std::string floorProgress;
  std::string storage;
  bool isStorageFull = false;
};

// The touch on a vertically scrolling layer, kept by its screen from frame to frame.
struct ScrollTouch {
  bool isDragging = false;
  float velocity = 0;     // as the last step gave it
  float layerStartY = 0;  // where the layer stood when the touch began
  float touchStartY = 0;
  float touchCurY = 0;
  float touchPrevY = 0;
};

struct ScrollStep {
  float y = 0;
  float velocity = 0;
};

// In the tower layer's space, floor 1 hangs from the surface and each further floor below it.
inline constexpr int kSurfaceY = 288;
inline constexpr int kFloorHeight = 128;

constexpr float floorTopY(int floor) {
  return static_cast<float>(kSurfaceY - kFloorHeight * (floor - 1.0));
}

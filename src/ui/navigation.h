#pragma once

#include "engine/scene.h"

// Screens never know each other: they name where to go, and the application knows how to build it.
namespace ui {

enum class Screen {
  First,
  Title,
  Daily,
  Option,
  Help,
  Coupon,
  Quit,
  Main,
  Car,
  Robot,
  Soldier,
  CommCenter,
  Patrol,
  Enhance,
  Shop,
  BossFight,
  QuickMatch,
  Raid,
  Medalshop,
  Ship,
  Sortie,
  RaidBossInfo,
  Opening,
  Ending,
};

using ScreenTable = engine::SceneFactory (*)(Screen);
void setScreenTable(ScreenTable table);

// The new screen is built at the end of the frame, or in the middle of the fade, once the old one has
// gone. No input is delivered meanwhile, so a second tap cannot leave twice.
void goTo(Screen screen, float fadeSeconds = 0);
// Opens a screen over the running one, which waits underneath until goBack().
void openOver(Screen screen);
void goBack();
// For a finished tower: the ending film, and the main play scene after it.
void goToEnding();

// Fast-forward. Every screen begins at normal speed.
void setSpeed(float timeScale);

void quitGame();

}  // namespace ui

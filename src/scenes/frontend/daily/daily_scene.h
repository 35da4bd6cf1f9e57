#pragma once

#include <memory>

#include "ui/game_scene.h"

// Stands between the title and the tower, and hands over what is due on a new day: the gift of Katie's
// promise, then the daily bonus. When nothing is due it shows nothing.
class Cerem_Daily : public ui::GameScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Cerem_Daily();

 private:
  // Each goes on to the next, at once or when what it has shown is closed.
  void checkKatiePromise();
  void checkDailyBonus();

  void popup_NeedInternet();
};

#pragma once

#include <memory>

#include "ui/game_scene.h"

// Asks whether to leave the game. The black lower third is kept for the host's advertisement.
class Scene_Quit : public ui::GameScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Quit();

 private:
  void onBack() override { Callback_NOPE(); }

  void Callback_NOPE();
};

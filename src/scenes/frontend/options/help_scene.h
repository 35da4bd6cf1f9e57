#pragma once

#include <memory>

#include "ui/game_scene.h"

// The game explained in fifteen entries, on a page that is dragged up and down.
class Scene_Help : public ui::GameScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Help();

 private:
  void onBack() override;
};

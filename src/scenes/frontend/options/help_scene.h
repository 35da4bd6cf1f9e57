#pragma once

#include <memory>
#include <string>

#include "ui/game_scene.h"

// The game explained in fifteen entries, on a page that is dragged up and down.
// The help's entries, from 0, and the picture of each.
inline constexpr int kHelpEntries = 15;
[[nodiscard]] std::string helpIcon(int entry);

class Scene_Help : public ui::GameScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Help();

 private:
  void onBack() override;
};

#pragma once

#include <memory>

#include "ui/button.h"
#include "ui/game_scene.h"
#include "ui/scroll_list.h"

// The page about the alien ship, opened over the raid's hub and closed back to it. The raid runs off-line,
// so its ranking has places and no one in them.
class Scene_R_BossInfo : public ui::GameScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_R_BossInfo();

  void update(float dt) override;
  bool onTouchBegan(engine::Vec2 point) override;
  void onTouchMoved(engine::Vec2 point) override { drag_.move(point); }
  void onTouchEnded(engine::Vec2 /*point*/) override { drag_.end(); }
  void onTouchCancelled() override { drag_.end(); }

 protected:
  void onBack() override;

 private:
  void addBoss();
  void addRanks();
  void Callback_Close(ui::Button& button);

  engine::Clip& clipRanks;
  engine::Layer& layerRanks;
  ui::DragScroll drag_;
};

#pragma once

#include <memory>

#include "ui/game_scene.h"
#include "ui/kit.h"

// A keypad for the coupon code that the remote configuration names.
class Scene_Coupon : public ui::GameScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Coupon();

 private:
  void onBack() override;

  void addKeypad();
  void Callback_KeypadButton(char key);
  void Callback_OK(Button& button);

  Ref<Label> code_;
};

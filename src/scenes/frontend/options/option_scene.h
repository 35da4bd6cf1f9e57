#pragma once

#include <functional>
#include <memory>

#include "ui/game_scene.h"
#include "ui/kit.h"

// The options: the player's settings, the help, the films, customer support and the way back to the
// title. Every setting is saved as it changes, and the rows are then built anew from the record.
class Scene_Option : public ui::GameScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Option();

 private:
  void onBack() override { Callback_Close(); }

  void fInitUI();
  void addSettingRows();
  void addServiceRows();
  void updateUI();
  void addEntries();

  // Wraps a change of a setting in its click and the new captions.
  [[nodiscard]] std::function<void()> setting(void (*change)());
  void Callback_Close();
  void Callback_VOD_ED();
  void Callback_Coupon();

  Layer& rows_;
  Ref<Label> userId_;
  bool wasSignedIn_;
};

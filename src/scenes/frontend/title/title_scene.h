#pragma once

#include <memory>

#include "ui/game_scene.h"
#include "ui/kit.h"

// The title: the player's vehicle racing towards the lab, under the logo, the server's notice and a
// waiting present. The buttons fade in after a moment, and until then a tap only reveals them. START
// leads a new player into the opening, and everybody else to the daily bonus.
class Scene_Title : public ui::GameScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Title();

  bool onTouchBegan(Vec2 point) override;

 private:
  void onBack() override;

  void addLogo();
  // Gives the height that it takes.
  float addNotice(float top);
  void addPresentBox(float top);
  void addButtons();
  void addVehicle();
  void addEntries();

  void fShowAllBtns();
  // Wraps what a button does, so that a tap before the buttons are shown only shows them.
  [[nodiscard]] std::function<void()> onceShown(std::function<void()> action);

  void Callback_Start();
  void Callback_Present();

  // title_links.cpp: what no button of the title opens.
  void popup_Share();
  void Callback_ADBanner() const;

  // title_opening.cpp
  void fTuto_Opening();
  void fTuto_Op2();
  void fTuto_Op3();
  void fTuto_Op4();

  // What the opening clears away.
  Ref<> logo_;
  Ref<> notice_;
  Ref<> giftBox_;
  Ref<> presentMessage_;
  Ref<> startGlow_;
  Ref<> menu_;

  Ref<> cover_;
  Ref<> vehicle_;
  Ref<> vehicleShadow_;
  ui::LoopingSound siren_;
  int bannerIndex_ = -1;  // the banner on show: none is
  bool buttonsShown_ = false;
};

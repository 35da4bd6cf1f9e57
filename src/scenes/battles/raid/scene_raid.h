#pragma once

#include <memory>

#include "ui/button.h"
#include "ui/scroll_list.h"
#include "ui/ticking_scene.h"

inline constexpr int TAG_RAID_TUTO = 501;
inline constexpr int TAG_ADD_SHIP_CEREM = 511;

// The raid's home: the world map with the alien ship, the panel of notices that drops from the top bar,
// and the fleet with its supply clocks. Laid out for 480 by 800 whatever the window.
class Scene_Raid : public ui::TickingScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Raid();

  void update(float dt) override;
  bool onTouchBegan(engine::Vec2 point) override;
  void onTouchMoved(engine::Vec2 point) override;
  void onTouchEnded(engine::Vec2 point) override;
  void onTouchCancelled() override;

 protected:
  void onBack() override { Callback_ReturnToMain(); }
  void recordLeaving(ui::Screen next) override;
  void updateUI() override;
  void onEndingDue() override;

 private:
  void init_worldmap();
  void fCreateBossSmoke();
  void init_dropDown();
  void init_ui();
  void init_mystat();
  void addShipSlot(int ship);
  void addAddShipButton(int slot);
  void refreshSupply(int ship);

  void Callback_ReturnToMain();
  void Callback_Dropdown();
  void Callback_RaidBoss(ui::Button& button);
  void Callback_Ship(ui::Button& button);
  void Callback_AddShip(ui::Button& button);
  void Ceremony_AddShip();
  void TUTO_RaidFirst();
  void Callback_tutoBtn();

  void scrollMap(float dt);

  engine::Layer& layerWorldMap;
  engine::Clip& clipDropdown;
  engine::Layer& layerDropdown;
  engine::Layer& layerUI;
  engine::Layer& layerMyStat;
  engine::Sprite* dropdownArrow_ = nullptr;

  bool isBossSmoke = false;  // the boss trails smoke at every refresh while set
  bool isDragging = false;
  bool isPanelDrag = false;
  engine::Vec2 dragStartPos;
  engine::Vec2 touchStartPos;
  engine::Vec2 touchCurPos;
  engine::Vec2 touchPrevPos;
  float scrollVelocity = 0;
  ui::DragScroll panelDrag_;
  int tutoStep = 0;
};

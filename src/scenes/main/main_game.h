#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/kit.h"
#include "ui/scroll_list.h"
#include "ui/ticking_scene.h"

namespace tower {
class CargoPanel;
class FloorWindow;
class ScrollButtons;
class Surface;
}  // namespace tower

// The main play scene: the tower in cross-section under the top bar, with the surface above its first
// floor. It scrolls the tower, hands each tap to whatever stands there, and keeps the picture in step
// with the rules. Its functions are grouped by subject, in the files named below.
class MainGame : public ui::TickingScene {
 public:
  MainGame();
  static std::unique_ptr<engine::Scene> createScene();

  void update(float dt) override;

  bool onTouchBegan(Vec2 point) override;
  void onTouchMoved(Vec2 point) override;
  void onTouchEnded(Vec2 point) override;
  void onTouchCancelled() override;

 private:
  // main_game.cpp
  void updateUI() override;
  void onFloorAdvanced() override { isFloorClearedDue = true; }
  void Ceremony_FloorCleared();
  void fFiring_AllElevatorMotion(bool paused);

  // hud.cpp
  void init_UI();
  void addCargoButton();
  void addShopButton();
  void addFreeCubeButton();
  void addPatrolButton();
  void refreshHud();

  // leaving.cpp
  void onBack() override;
  void onEndingDue() override;
  void recordLeaving(Screen next) override;
  void Callback_EnhanceCenter();
  void Callback_Patrol(Button& button);
  void Callback_Raid();
  void Callback_MatchMake();

  // scrolling.cpp
  void scroll(float dt);
  void moveAutomatically();
  void resumeAutoMovingWhenIdle();
  void noteActivity();
  void glideTo(float y, Action (*ease)(Action));
  void Callback_ToTop();
  void Callback_ToBtm();

  // taps.cpp
  void tapAt(Vec2 point);
  void tapClearedFloor(int floor, float x);
  void tapDrillFloor(float x);
  void tapSurface(Vec2 point);

  // doors.cpp
  void updateDoors();
  void Callback_SurvivorDoor(int floor);
  void introduceFind(std::optional<int> survivorKind);
  void sendCubesToCounter(const Node& strip, int count);
  void fCubeAnimEnd(Node& cube);

  // super_zombies.cpp
  void updateBossZombies();
  void Callback_BossZombie(int floor);

  // boosters.cpp
  void updateDetectors();
  void updateLaserAndBombMaker();
  void Callback_CubeDetector();
  void Callback_BossDetector();
  void followDetector(bool hasFound, int floor, Text nothingFound);
  void showLaser();
  void Callback_Laser();
  void Callback_FWBomb();
  void Callback_BombMaker();

  // floor_events.cpp
  void Callback_FloorEvent(int floor);
  void followSupplyBox(int floor);

  // tutorial.cpp
  void briefOnArrival();
  void briefOnNewFloor();
  void TUTO_Set2FDoorAsSurvivor();
  void TUTO_3FSoldier();
  void TUTO_4FRobot();

  Layer& buildingLayer;
  tower::Surface& surface_;
  tower::FloorWindow& floorNodes;
  tower::CargoPanel& cargoClip;
  Layer& uiLayer;
  tower::ScrollButtons* scrollButtons_ = nullptr;
  Button* shopButton_ = nullptr;
  Label* cubeCount_ = nullptr;
  Sprite* patrolAlert_ = nullptr;
  Ref<Node> doorHint_;

  ui::DragScroll drag_;
  Vec2 touchStartPos;
  std::int64_t lastTouchSec = g_Data.gamTotSec;
  bool isDragged = false;       // the finger has gone too far for a tap
  bool isCargoTouch = false;    // the last touch began on the cargo list
  bool isScrollEnabled = true;  // until the flight to the sky
  bool isAutoMoving = false;
  bool isFloorClearedDue = false;
  bool isElevatorPaused = false;
};

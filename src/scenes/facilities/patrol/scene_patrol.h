#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/layer.h"
#include "model/rules/patrols.h"
#include "ui/ticking_scene.h"

namespace ui {
class Button;
class Ceremony;
}  // namespace ui

// The sky above the tower, where the scouts patrol the open areas on the device clock. A tap on an area
// collects its finished patrol or shows the one under way, which cubes can finish at once. The way back
// is the button that flies down to the main play scene.
class Scene_Patrol : public ui::TickingScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Patrol();

 private:
  // One row of the screen for each open area.
  struct AreaRow {
    engine::Sprite* running = nullptr;
    engine::Sprite* finished = nullptr;
    engine::Label* countdown = nullptr;
  };

  void addSky();
  void addPatrolShip();
  void addButtons();
  void updateUI() override;
  void onBack() override;

  void Callback_PShip();
  void Callback_ToGround(ui::Button* pressed);
  void fGotoGround() const;

  // patrol_areas.cpp
  void fInitAreas();
  void addRunningLook(int area, float y);
  void addFinishedLook(int area, float y);
  void refreshAreas();
  void Callback_Patrol(ui::Button& button, int area);

  // patrol_popup.cpp
  void popup_Patrolling(int area);
  void addFinishNowButton(engine::Node& popup, int area);
  void Callback_FinishNow(ui::Button& button, int area);

  // patrol_ceremony.cpp
  void Ceremony_PatrolEnd(int area);
  void Cerem_patEnd2();
  void Cerem2_dispSlots(engine::Node& layer, int slot, const std::string& icon, const std::string& name,
                        std::int64_t amount) const;
  void Callback_CeremonyBtn();
  void TUTO_ITEMFirst();
  void TUTO_ItemF2();

  engine::Layer& sky_;
  engine::Label* cubeCount_ = nullptr;
  std::array<AreaRow, kPatrolAreaCount> rows_{};
  rules::PatrolHaul haul_;
  int ceremonyArea_ = 0;
  std::int64_t finishNowPrice_ = 0;
  bool adDue_ = false;
  bool leaving_ = false;
};

// The time left of a patrol: minutes and seconds, and the hours in front from one hour on.
[[nodiscard]] std::string writeTimeLeft(std::int64_t seconds);

// The scout of an area in a pose: 1 on patrol, 2 back with the loot, 3 the glow that flickers behind 1.
[[nodiscard]] std::string scoutPicture(int area, int pose);

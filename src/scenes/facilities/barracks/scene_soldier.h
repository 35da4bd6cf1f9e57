#pragma once

#include <memory>

#include "ui/button.h"
#include "ui/facility_scene.h"
#include "ui/tabs.h"

namespace facilities {
class SquadPanel;
}

// The barracks: the squad and its recruit button above, and below them the ten soldier levels and the items
// in store.
class Scene_Soldier : public ui::FacilityScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Soldier();

 private:
  void fChangeTab(int tab);
  void fInitSoldierTab();
  void addSoldierRow(int level);
  void fInitItemTab();

  void Callback_IncSoldier(ui::Button& button);
  void Callback_LvUPSoldier(ui::Button& button);
  void fRefreshLvUPUI();
  void Callback_CeremonyBtn();
  void Callback_CeremonyIncBtn();

  void resumeTutorial();
  void TUTO_Start();

  ui::ScrollList& soldierLayer_;
  engine::Layer& itemLayer_;
  ui::Tabs& tabs_;
  facilities::SquadPanel& panel_;
};

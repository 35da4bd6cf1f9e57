#pragma once

#include <memory>

#include "model/rules/upgrades.h"
#include "ui/button.h"
#include "ui/facility_scene.h"
#include "ui/tabs.h"

namespace facilities {
class RobotPanel;
}

// The workshop: the robot with its powers above, and below it a tab for each of its three parts, on which
// the part's next level is planned and built.
class Scene_Robot : public ui::FacilityScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Robot();

 private:
  void addTabs();
  void fChangeTab(int tab);
  void fInitTab(ui::ScrollList& list, rules::Equipment part);
  void fRefreshUI();

  void Callback_PlanPart(ui::Button& button, rules::Equipment part);
  void Callback_BuildPart(ui::Button& button, rules::Equipment part);
  void fActualBuildAndDoEtc(rules::Equipment part);
  void Callback_CeremonyBtn();

  void resumeTutorial();
  void TUTO_RoboFirst();

  ui::ScrollList& drillLayer;
  ui::ScrollList& bodyLayer;
  ui::ScrollList& turbineLayer;
  ui::Tabs& tabs_;
  facilities::RobotPanel& panel_;
};

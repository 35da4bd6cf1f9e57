#pragma once

#include <memory>
#include <string>

#include "model/rules/daily_mission.h"
#include "ui/button.h"
#include "ui/facility_scene.h"
#include "ui/popup.h"
#include "ui/tabs.h"

// The command centre: missions and their stories, the day's hyper-boss mission, rewards for rescued
// survivors, and the research of super zombies.
// The banner of the hyper boss of a week day, from Sunday as 0, and a floor boss's icon, from 0.
[[nodiscard]] std::string hyperBossBar(int weekDay);
[[nodiscard]] std::string superZombieIcon(int boss);

class Scene_CommCenter : public ui::FacilityScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_CommCenter();

 private:
  // The screen (scene_comm_center.cpp).
  void addTabs();
  void addCounters();
  void fChangeTab(int tab);
  void updateUI() override;
  void showTimeLeft();

  // Missions and their stories (mission_tab.cpp).
  void fInitAchievTab();
  void addMissionRow(const t_achievement& mission, int slot);
  void addClaimedPlate(engine::Sprite& row, const t_achievement& mission, engine::Vec2 corner);
  void Callback_MissionClear(ui::Button& button, int mission);
  void Callback_ReplayStory(ui::Button& button, int mission);

  // The day's hyper boss (hyper_boss_row.cpp).
  void addDailyMissionRow();
  void Callback_DailyMissionClear();
  void Ceremony_HyperReward(rules::DailyReward reward);
  void Cerem_HR2(ui::Ceremony& ceremony, rules::DailyReward reward);

  // Rescued survivors (rescue_tab.cpp).
  void fInitRescueTab();
  void addRescueRow(int kind);
  void Callback_RescueReward(ui::Button& button, int kind);

  // Research (research_tab.cpp).
  void fInitBoStudyTab();
  void addResearchRow(int boss);
  void addResearchButton(engine::Sprite& row, int boss);
  void Callback_Research(ui::Button& button, int boss);
  void Ceremony_BossStudy(int boss);
  void Ceremony_BS2(ui::Ceremony& ceremony, int boss);

  // Where a list's slot hangs from, counting the header as slot 0.
  [[nodiscard]] static float slotTop(int slot);

  ui::ScrollList& missionLayer;
  ui::ScrollList& rescueLayer;
  ui::ScrollList& researchLayer;
  ui::Tabs& tabs_;
  engine::Sprite& cubeIcon_;
  engine::Label& cubeCount_;
  engine::Sprite& dnaIcon_;
  engine::Label& dnaCount_;
  engine::Ref<engine::Label> timeLeft_;
};

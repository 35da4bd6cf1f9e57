#pragma once

#include <memory>

#include "ui/button.h"
#include "ui/facility_scene.h"
#include "ui/popup.h"

inline constexpr int TAG_CREW_LVUP_CEREM = 301;

// The crew shop: the raid's four officers, each raised a level at a time with the medals that sorties win.
class Scene_Medalshop : public ui::FacilityScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Medalshop();

 protected:
  void updateUI() override;
  void recordLeaving(ui::Screen next) override;

 private:
  void fInitCrewsTab();
  void addCrewRow(int crew, float top);
  void Callback_CrewUp(ui::Button& button);
  void Ceremony_LvUpCrews(int crew);
  void Cerem_LUCrew2(ui::Ceremony& ceremony);

  ui::ScrollList& layerCrews;
  engine::Label* medalCount_ = nullptr;
  int ceremCrewIdx = 0;
};

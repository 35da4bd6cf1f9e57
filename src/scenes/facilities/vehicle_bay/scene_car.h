#pragma once

#include <memory>
#include <vector>

#include "ui/button.h"
#include "ui/facility_scene.h"
#include "ui/tabs.h"

namespace facilities {
class SellRow;
class VehiclePanel;
}  // namespace facilities

// The vehicle bay: samples are sold here or bought for Quantum Cubes, and the next vehicle is planned and
// built.
class Scene_Car : public ui::FacilityScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Car();

 private:
  enum Tab : std::int16_t { kSampleTab, kExchangeTab, kBuildTab };

  // The screen (scene_car.cpp).
  void addTabs();
  ui::Button& addSellAllButton();
  engine::Sprite& addCubeBox();
  void Callback_Tab(int tab);
  void fChangeTab(int tab);
  void updateUI() override;
  void TUTO_CarFirst();
  void resumeTutorial();

  // Selling and exchanging (sample_trade.cpp).
  void fInitSampleTab();
  void fInitSampleXchangeTab();
  void Callback_SellSample(ui::Button& button, int kind);
  void Callback_SellSampleSmall(ui::Button& button, int kind);
  void Callback_SellAll();
  void fActualSelling(int kind, engine::Vec2 coinOrigin);
  void Callback_SampleXchng(ui::Button& button, int kind);

  // Plans and builds (vehicle_builds.cpp).
  void fInitBuildTab();
  void fRefreshBuildUI();
  void Callback_PlanCar(ui::Button& button);
  void Callback_BuildCar(ui::Button& button);
  void fActualBuildAndDoEtc();
  void Callback_CeremonyBtn();

  // What the tutorial points at.
  [[nodiscard]] static engine::Vec2 sampleTabPlace();
  [[nodiscard]] static engine::Vec2 firstSellButtonPlace();
  [[nodiscard]] static engine::Vec2 closeButtonPlace();

  ui::ScrollList& sampleLayer;
  ui::ScrollList& xchangeLayer;
  ui::ScrollList& buildLayer;
  ui::Tabs& tabs_;
  facilities::VehiclePanel& panel_;
  ui::Button& sellAllButton_;
  engine::Sprite& cubeBox_;
  engine::Label& cubeCount_;
  std::vector<facilities::SellRow*> sellRows_;
};

#pragma once

#include <memory>

#include "model/rules/boosters.h"
#include "model/rules/draws.h"
#include "ui/button.h"
#include "ui/facility_scene.h"
#include "ui/tabs.h"

namespace shop {

class GachaHeader;

// Where the first row of a tab hangs.
[[nodiscard]] float listTop();
// A row that is one large button.
ui::Button& addBanner(ui::ScrollList& list, float top, const char* picture);

}  // namespace shop

// The shop. Its four tabs sell cubes for real money, money for cubes, boosters, and draws of specialists.
class Scene_Shop : public ui::FacilityScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Shop();

 private:
  void addTabs();
  void addCubeCounter();
  void fChangeTab(int tab);
  void updateUI() override;

  // Cubes and money (pack_tabs.cpp)
  void fInitQCubePurchaseTab();
  void addKatieBanner(float top);
  void addCubePack(float top, int pack);
  void fInitMoneyPurchaseTab();
  void addMoneyPack(float top, int pack);
  void Callback_PurchaseQcube(ui::Button& button, int pack);
  void Callback_PurchaseSpecial(ui::Button& button);
  void Callback_PurchasePremium(ui::Button& button);
  void Callback_PurchaseMoney(ui::Button& button, int pack);
  void Callback_PurchaseKate(ui::Button& button);

  // Boosters (boosters_tab.cpp)
  void fInitBoostersTab();
  void addBoosterRow(float top, rules::Booster booster);
  void Callback_PurchaseStarterpack(ui::Button& button);
  void Callback_BoosterUp(ui::Button& button, rules::Booster booster);

  // Specialists (specialists_tab.cpp)
  void fInitSpecialistsTab();
  void Callback_NormalGacha(ui::Button& button);
  void Callback_HighGacha(ui::Button& button);
  void fActualGacha(ui::Button& button, rules::Draw draw);
  void Ceremony_Specialist(const rules::Drawn& drawn);
  void popup_needMoreSDNA();

  ui::ScrollList& layerQCube;
  ui::ScrollList& layerMoney;
  ui::ScrollList& layerBoosters;
  ui::ScrollList& layerSpecialists;
  ui::Tabs& tabs_;
  shop::GachaHeader& gachaHeader_;
  engine::Node& cubeCounter_;
  engine::Label* cubeCount_ = nullptr;
};

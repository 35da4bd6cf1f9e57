#pragma once

#include <memory>

#include "model/rules/fleet.h"
#include "ui/button.h"
#include "ui/facility_scene.h"
#include "ui/tabs.h"

// The fleet screen of the raid: the ship chosen on the raid hub with its fighters, their levels and power,
// where both are upgraded, fighters are added, and the ship is sent on a sortie.
class Scene_Ship : public ui::FacilityScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Ship();

 private:
  // The screen: its tabs, panels and lists.
  void addTabs();
  void fChangeTab(int tab);
  void init_shipPanel();
  void init_fighterPanel();
  void addFormation(engine::Node& panel);
  void addFighterOffer(engine::Node& panel);
  void fInitShipTab();
  void fInitFighterTab();
  void addLevelRows(ui::ScrollList& list, rules::FleetUnit unit);
  void addLevelRow(ui::ScrollList& list, rules::FleetUnit unit, int level);
  void refreshShip();
  void refreshFighters(bool withList);

  // What its buttons do.
  void Callback_ShipUp(ui::Button& button);
  void Callback_FighterUp(ui::Button& button);
  void Callback_FighterInc(ui::Button& button);
  void Callback_Sortie(ui::Button& button);
  void popup_Supplying();
  void Callback_FinishNow();
  void Callback_PopupBtn();
  void Callback_CeremAddFighter();
  void Callback_CeremLUPFighter();
  void Callback_CeremLUPShip();

  engine::Layer& layerShipPanel;
  engine::Layer& layerFighterPanel;
  ui::ScrollList& layerShipList;
  ui::ScrollList& layerFighterList;
  engine::Node& fighterOffer_;
  ui::Tabs& tabs_;
};

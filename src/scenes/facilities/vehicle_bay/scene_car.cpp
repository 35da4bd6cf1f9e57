/*
 * Puts the vehicle bay together and keeps its tabs, figures and tutorial pointers in line with
 * g_Data. The constructor creates the lists, tabs and panel as children and holds references to
 * them, fills the lists, selects a tab, and only then starts refreshing and resumes the tutorial.
 * From there on updateUI() carries the state to the labels, while Callback_Tab() reacts to the
 * player's choice of tab.
 */
#include "scenes/facilities/vehicle_bay/scene_car.h"

#include "model/rules/tutorial.h"
#include "model/rules/wallet.h"
#include "scenes/facilities/upgrades/upgrade_list.h"
#include "scenes/facilities/vehicle_bay/sample_rows.h"
#include "scenes/facilities/vehicle_bay/vehicle_panel.h"
#include "ui/kit.h"
#include "ui/popup.h"

std::unique_ptr<engine::Scene> Scene_Car::createScene() {
  // This comes before the scene is made, because its constructor already creates sprites.
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "cars.plist", "all_icons.plist",
                       "people_icon.plist", "item(32x32).png"});
  return std::make_unique<Scene_Car>();
}

// The fields are initialised in the order in which the header declares them. cubeCount_ is added
// to cubeBox_, so it has to be declared after it.
Scene_Car::Scene_Car()
    : FacilityScene({.number = SCENE_CAR,
                     .panel = "panelCar.png",
                     .panelDepth = 358,
                     .title = Text::TransportVehicle,
                     .ownButton = Screen::Car}),
      sampleLayer(addList(across(1440) - 448)),
      xchangeLayer(addList(across(1440) - 448)),
      buildLayer(addList(facilities::upgradeListMaxY())),
      tabs_(add<ui::Tabs>([this](int tab) { Callback_Tab(tab); })),
      panel_(add<facilities::VehiclePanel>()),
      sellAllButton_(addSellAllButton()),
      cubeBox_(addCubeBox()),
      cubeCount_(cubeBox_.add<Label>("", 18).shrinkToFit(108).anchor(Anchor::Right).at(139, 15)) {
  addTabs();
  fInitSampleTab();
  fInitSampleXchangeTab();
  fInitBuildTab();
  // fChangeTab() and not Callback_Tab(): opening the scene must not count as the tutorial's tap on
  // the sample tab.
  fChangeTab(kSampleTab);
  startRefreshing();
  // Last, since it may replace the tab just selected with the build tab.
  resumeTutorial();
}

void Scene_Car::addTabs() {
  tabs_.addTab(kSampleTab, sampleLayer, {27, fromTop(357)}, tr(Text::TabSample), 18);
  tabs_.addTab(kExchangeTab, xchangeLayer, {170, fromTop(357)}, tr(Text::TabExchange), 18);
  tabs_.addTab(kBuildTab, buildLayer, {313, fromTop(357)}, tr(Text::TabVehicle), 18);
}

Button& Scene_Car::addSellAllButton() {
  // The button belongs to the scene and not to the sample list, so it does not scroll, and
  // fChangeTab() has to hide it on the other tabs.
  auto& button =
      add<Button>("btn(153x34).png").anchor(Anchor::BottomLeft).at(g_Game_Width - 230, fromTop(135));
  // The vehicle at the button's left leaves the caption this much room about its centre.
  button.addCaption(tr(Text::SellAllWide), 18, {76, 17}).shrinkToFit(84).color(Colors::Red);
  return button.onTap(this, &Scene_Car::Callback_SellAll);
}

Sprite& Scene_Car::addCubeBox() {
  auto& box = add<Sprite>("bg_cube.png").anchor(Anchor::Left).at(g_Game_Width - 213, fromTop(119));
  ui::addSampleIcon(box, kQuantumCube).anchor(Anchor::Left).scale(0.7F).at(5, 15.5F);
  return box;
}

void Scene_Car::Callback_Tab(int tab) {
  fChangeTab(tab);
  // The old pointer lay on the scene, above the tab. The new one goes into sampleLayer, where it
  // scrolls with the rows and where Callback_SellSample() looks for it to remove it.
  if (tab == kSampleTab && rules::completeStep(g_Data, Tutorial::VehicleSampleTabOpened)) {
    removeChild(TAG_TUTORIAL_POINTER);
    ui::addPointer(sampleLayer, {97, 465}, firstSellButtonPlace());
  }
}

// Each tab decides on both extras: the samples show the button, the exchange shows the cubes, and
// the build tab shows neither.
void Scene_Car::fChangeTab(int tab) {
  tabs_.select(tab);
  sellAllButton_.visible(tab == kSampleTab);
  cubeBox_.visible(tab == kExchangeTab);
  g_Data.carTab = static_cast<std::int16_t>(tab);
}

void Scene_Car::updateUI() {
  FacilityScene::updateUI();
  panel_.showCargo();
  // Only reached kinds have an entry here, so the loop may be shorter than the list.
  for (facilities::SellRow* row : sellRows_) {
    row->refresh();
  }
  cubeCount_.text(withCommas(rules::balance(g_Data, rules::Currency::Cubes)));
}

// The two lists place the pointers that lie in them.
void Scene_Car::resumeTutorial() {
  // A new player starts on the build tab, beneath the introduction. The steps below are for one
  // who left the scene halfway and needs the pointer back.
  if (!g_Data.tutorial[Tutorial::VehicleIntro]) {
    fChangeTab(kBuildTab);
    TUTO_CarFirst();
  }
  if (rules::isNextStep(g_Data, Tutorial::VehicleSampleTabOpened)) {
    ui::addPointer(*this, sampleTabPlace());
  }
  if (rules::isNextStep(g_Data, Tutorial::VehicleDone)) {
    ui::addPointer(*this, closeButtonPlace());
  }
}

void Scene_Car::TUTO_CarFirst() {
  add<ui::Introduction>(tr(Text::HelpTransport)).onClosed([this] {
    // The introduction counts as shown only once it is closed; until then, entering the scene
    // brings it up again.
    rules::markShown(g_Data, Tutorial::VehicleIntro);
    ui::addPointer(buildLayer, {}, facilities::firstUpgradeButton());
  });
}

Vec2 Scene_Car::sampleTabPlace() {
  return {97, fromTop(335)};
}

Vec2 Scene_Car::firstSellButtonPlace() {
  return {321, fromTop(479)};
}

Vec2 Scene_Car::closeButtonPlace() {
  return {g_Game_Width - 33, fromTop(118)};
}

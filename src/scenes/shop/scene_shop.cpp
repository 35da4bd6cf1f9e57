/*
 * Builds the shop screen and keeps its tabs and counters current. The constructor makes four
 * lists, ties each to a tab and has the fInit methods fill them; a change of tab goes through
 * fChangeTab, which also swaps the gacha header and the cube counter. updateUI rewrites the
 * balance and rebuilds the boosters list once g_Data reports a granted starter pack. It writes
 * through cubeCount_, which is null until addCubeCounter has run, so that call has to come before
 * the first refresh.
 */
#include "scenes/shop/scene_shop.h"

#include <fmt/core.h>

#include "model/rules/promise.h"
#include "scenes/shop/gacha_header.h"
#include "ui/kit.h"

namespace {

constexpr float kPanelDepth = 196;

}  // namespace

float shop::listTop() {
  return fromTop(202);
}

// The row only supplies the position: the button is a child of the list, not of the row, and hangs
// from that point by its top left corner.
Button& shop::addBanner(ui::ScrollList& list, float top, const char* picture) {
  const Vec2 corner = list.addRow(top).position();
  return list.add<Button>(picture).anchor(Anchor::TopLeft).at(corner);
}

std::unique_ptr<engine::Scene> Scene_Shop::createScene() {
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "all_icons.plist", "people_icon.plist",
                       "missions.plist", "cars.plist", "item(32x32).png"});
  return std::make_unique<Scene_Shop>();
}

Scene_Shop::Scene_Shop()
    : FacilityScene({.number = SCENE_SHOP,
                     .panel = "panelComm.png",
                     .panelDepth = kPanelDepth,
                     .title = Text::Shop,
                     .ownButton = {}}),
      layerQCube(addList(0)),
      layerMoney(addList(across(400) - 416)),
      layerBoosters(addList(across(1380) - 598)),
      layerSpecialists(addList(0)),
      tabs_(add<ui::Tabs>([this](int tab) { fChangeTab(tab); })),
      gachaHeader_(add<shop::GachaHeader>()),
      cubeCounter_(add<Node>()) {
  // The boosters tab is built from current data further down, so a flag left from earlier would
  // only make updateUI build it twice.
  g_Data.starterPackGranted = false;
  rules::endSpentPromise(g_Data);

  addTabs();
  addCubeCounter();
  gachaHeader_.button(rules::Draw::Normal).onTap(this, &Scene_Shop::Callback_NormalGacha);
  gachaHeader_.button(rules::Draw::High).onTap(this, &Scene_Shop::Callback_HighGacha);
  fInitQCubePurchaseTab();
  fInitMoneyPurchaseTab();
  fInitBoostersTab();
  fInitSpecialistsTab();

  // The exchange uses up the request, so a later visit without a new one opens at the cubes tab.
  fChangeTab(std::exchange(g_Data.openAtTab, false) ? g_Data.shopTab : int{SHOP_TAB_QCUBE_PURCHASE});
  startRefreshing();
}

void Scene_Shop::addTabs() {
  const float y = fromTop(kPanelDepth);
  tabs_.addTab(SHOP_TAB_QCUBE_PURCHASE, layerQCube, {25, y}, "tab_s").add<Sprite>("icon_cube.png").at(43, 22);
  auto& moneyTab = tabs_.addTab(SHOP_TAB_MONEY_PURCHASE, layerMoney, {112, y}, "tab_s");
  moneyTab.add<Sprite>("money_shop.png").scale(0.65F).at(43, 22);
  tabs_.addTab(SHOP_TAB_BOOSTERS, layerBoosters, {199, y}, tr(Text::Booster), 20, "tab_m");
  tabs_.addTab(SHOP_TAB_SPECIALISTS, layerSpecialists, {329, y}, tr(Text::Specialist), 20, "tab_m");
  if (g_Data.cube_bonus_percent > 0) {
    ui::addSaleMark(*this, {65, fromTop(147)}, fmt::format("+{}%", g_Data.cube_bonus_percent));
  }
}

void Scene_Shop::addCubeCounter() {
  // The counter's origin is the window's right edge, hence the negative x of its parts: the number
  // ends 74 to the left of that edge.
  cubeCounter_.at(g_Game_Width, fromTop(119));
  cubeCounter_.add<Sprite>("bg_cube.png").anchor(Anchor::Left).x(-213);
  ui::addSampleIcon(cubeCounter_, kQuantumCube).scale(0.7F).anchor(Anchor::Left).x(-210);
  cubeCount_ = &cubeCounter_.add<Label>("", 18).shrinkToFit(110).anchor(Anchor::Right).x(-74);
}

void Scene_Shop::fChangeTab(int tab) {
  g_Data.shopTab = static_cast<std::int16_t>(tab);
  tabs_.select(tab);
  gachaHeader_.visible(tab == SHOP_TAB_SPECIALISTS);
  cubeCounter_.visible(tab != SHOP_TAB_SPECIALISTS);
}

void Scene_Shop::updateUI() {
  FacilityScene::updateUI();
  cubeCount_->text(withCommas(rules::balance(g_Data, rules::Currency::Cubes)));
  gachaHeader_.refresh();
  // Clearing the flag while reading it gives one rebuild per grant instead of one per refresh.
  if (std::exchange(g_Data.starterPackGranted, false)) {
    fInitBoostersTab();
  }
}

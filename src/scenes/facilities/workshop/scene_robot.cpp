/*
 * Runs the workshop, where one set of methods serves drill, body and turbine, each with its own
 * list. A bought plan or a finished build goes through fRefreshUI(), which renews the panel and
 * refills all three lists; a build then plays the ceremony, and closing that moves the tutorial
 * on. The tutorial's pointers for plan and build lie in the drill's list, so code that refills
 * this list has to put them back.
 */
#include "scenes/facilities/workshop/scene_robot.h"

#include "model/rules/tutorial.h"
#include "scenes/facilities/upgrades/upgrade_actions.h"
#include "scenes/facilities/upgrades/upgrade_list.h"
#include "scenes/facilities/workshop/robot_ceremony.h"
#include "scenes/facilities/workshop/robot_panel.h"
#include "ui/kit.h"
#include "ui/list_header.h"

using rules::Equipment;

namespace {

// These values are the tab numbers given to tabs_, and fChangeTab() stores them in
// g_Data.robotTab.
enum Tab : std::int16_t { kDrillTab, kBodyTab, kTurbineTab };

Vec2 closeButtonPlace() {
  return {across(447), fromTop(118)};
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_Robot::createScene() {
  // The pictures are loaded first, because the scene's constructor already creates sprites.
  ui::preloadPictures(
      {"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "all_icons.plist", "robots.plist", "item(32x32).png"});
  return std::make_unique<Scene_Robot>();
}

Scene_Robot::Scene_Robot()
    : FacilityScene({.number = SCENE_ROBOT,
                     .panel = "panelMech.png",
                     .panelDepth = 358,
                     .title = Text::EngineerRobot,
                     .ownButton = Screen::Robot}),
      drillLayer(addList(facilities::upgradeListMaxY())),
      bodyLayer(addList(facilities::upgradeListMaxY())),
      turbineLayer(addList(facilities::upgradeListMaxY())),
      tabs_(add<ui::Tabs>([this](int tab) { fChangeTab(tab); })),
      panel_(add<facilities::RobotPanel>()) {
  addTabs();
  // The panel and the lists are still blank at this point, so this first call fills them just as
  // later ones renew them.
  fRefreshUI();
  fChangeTab(kDrillTab);
  startRefreshing(FirstRefresh::Counted);
  resumeTutorial();
}

// The tabs are tied to the lists and not to what is in them, so fInitTab() can empty and refill a
// list without touching its tab.
void Scene_Robot::addTabs() {
  tabs_.addTab(kDrillTab, drillLayer, {27, fromTop(357)}, tr(Text::Drill), 18);
  tabs_.addTab(kBodyTab, bodyLayer, {170, fromTop(357)}, tr(Text::Body), 18);
  tabs_.addTab(kTurbineTab, turbineLayer, {313, fromTop(357)}, tr(Text::Turbine), 18);
}

void Scene_Robot::fChangeTab(int tab) {
  tabs_.select(tab);
  g_Data.robotTab = static_cast<std::int16_t>(tab);
}

// What one part has cost may put out the glow of another, so all three lists are made anew.
void Scene_Robot::fRefreshUI() {
  panel_.refresh();
  fInitTab(drillLayer, Equipment::Drill);
  fInitTab(bodyLayer, Equipment::Body);
  fInitTab(turbineLayer, Equipment::Turbine);
  // This has to follow the calls above, since fInitTab() removes everything from the drill's list,
  // an earlier pointer included. Plan and build share one place, as their button is in the same
  // row.
  if (rules::isNextStep(g_Data, Tutorial::WorkshopPlanBought) ||
      rules::isNextStep(g_Data, Tutorial::WorkshopPartBuilt)) {
    ui::addPointer(drillLayer, facilities::firstUpgradeButton());
  }
}

void Scene_Robot::fInitTab(ui::ScrollList& list, Equipment part) {
  // Clearing first lets this run any number of times; otherwise each refresh would stack another
  // header and set of rows on the old ones.
  list.removeChildren();
  ui::addListHeader(list, fromTop(facilities::kListDepth), "tuto_drill.png",
                    {{Text::RobotHeadline, 28, Anchor::BottomRight, {426, 35}, Colors::Yellow, 270},
                     {Text::RobotSlogan, 18, Anchor::TopRight, {426, 31}, Colors::White, 260}});
  facilities::addUpgradeRows(list, part,
                             {.onPlan = [this, part](Button& button) { Callback_PlanPart(button, part); },
                              .onBuild = [this, part](Button& button) { Callback_BuildPart(button, part); }});
}

void Scene_Robot::Callback_PlanPart(Button& button, Equipment part) {
  // Without a purchase there is nothing to renew, and the lists and the tutorial stay as they are.
  if (!facilities::tryToBuyPlan(*this, button, part)) {
    return;
  }
  // The refill removes the old pointer and sets a new one, so the nudge has to wait until it is
  // done.
  fRefreshUI();
  if (rules::completeStep(g_Data, Tutorial::WorkshopPlanBought)) {
    facilities::nudgePointer(drillLayer);
  }
}

void Scene_Robot::Callback_BuildPart(Button& button, Equipment part) {
  // The rest of the work is handed over as a callback, so the lists are refilled and the ceremony
  // played only if tryToBuild() calls it.
  facilities::tryToBuild(*this, button, part, [this, part] { fActualBuildAndDoEtc(part); });
}

void Scene_Robot::fActualBuildAndDoEtc(Equipment part) {
  // The ceremony covers a scene that is already up to date. It draws the old part itself, from the
  // level below the new one, and needs nothing from the lists.
  fRefreshUI();
  add<facilities::Ceremony_BuildRobot>(part).onClosed([this] { Callback_CeremonyBtn(); });
}

void Scene_Robot::Callback_CeremonyBtn() {
  ui::fMessageToast(*this, Text::BuildCompleted);
  if (rules::completeStep(g_Data, Tutorial::WorkshopPartBuilt)) {
    // The pointer leaves the list for the scene, because the close button it turns to lies outside
    // the list and must not scroll with it.
    drillLayer.removeChild(TAG_TUTORIAL_POINTER);
    ui::addPointer(*this, {across(376), fromTop(564)}, closeButtonPlace());
  }
}

void Scene_Robot::resumeTutorial() {
  // Only the introduction and the last step are handled here; fRefreshUI() has already placed the
  // pointer for a plan or a build.
  if (!g_Data.tutorial[Tutorial::WorkshopIntro]) {
    TUTO_RoboFirst();
  }
  if (rules::isNextStep(g_Data, Tutorial::WorkshopDone)) {
    ui::addPointer(*this, closeButtonPlace());
  }
}

void Scene_Robot::TUTO_RoboFirst() {
  add<ui::Introduction>(tr(Text::HelpEngineerRobot)).onClosed([this] {
    // The intro is recorded when it is closed, so a player who leaves before that sees it again.
    // The pointer goes into the drill's list, where Callback_CeremonyBtn() will remove it.
    rules::markShown(g_Data, Tutorial::WorkshopIntro);
    ui::addPointer(drillLayer, {}, facilities::firstUpgradeButton());
  });
}

/*
 * Puts the command centre together and keeps its figures up to date. The constructor creates the
 * three lists, hands them to the tabs, fills them all and only then chooses the tab to open. The
 * cube and DNA counters share one place, and the chosen tab decides which of them is seen.
 * updateUI rewrites both balances and the countdown of the day's mission, whose label is there
 * only if that row was built.
 */
#include "scenes/facilities/command_centre/scene_comm_center.h"

#include <fmt/format.h>

#include "model/rules/wallet.h"
#include "scenes/facilities/upgrades/level_row.h"
#include "ui/kit.h"

// The week day must be settled before the constructor runs, because the mission list built there
// reads the day and its boss.
std::unique_ptr<engine::Scene> Scene_CommCenter::createScene() {
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "hostages.plist", "people_icon.plist",
                       "all_icons.plist"});
  // A new week day brings a new hyper boss before anything is shown.
  g_Data.checkWDayForHBMission();
  return std::make_unique<Scene_CommCenter>();
}

// The mission list starts with a scroll limit of 0, since its length depends on the missions
// listed; fInitAchievTab sets the real one. The other two have a fixed number of rows and get
// theirs here.
Scene_CommCenter::Scene_CommCenter()
    : FacilityScene({.number = SCENE_COMMCENTER,
                     .panel = "panelComm.png",
                     .panelDepth = 196,
                     .title = Text::CommandCenter,
                     .ownButton = Screen::CommCenter}),
      missionLayer(addList(0)),
      rescueLayer(addList(across(1760) - 568)),
      researchLayer(addList(across(960) - 568)),
      tabs_(add<ui::Tabs>([this](int tab) { fChangeTab(tab); })),
      cubeIcon_(add<Sprite>("icon_cube.png")),
      cubeCount_(add<Label>("0", 18)),
      dnaIcon_(add<Sprite>("icon_super_dna.png")),
      dnaCount_(add<Label>("0", 18)) {
  addTabs();
  addCounters();
  fInitAchievTab();
  fInitRescueTab();
  fInitBoStudyTab();
  // Reading openAtTab also clears it, so a request to open at the stored tab holds for one visit;
  // otherwise the missions come first.
  fChangeTab(std::exchange(g_Data.openAtTab, false) ? g_Data.commTab : int{COMM_TAB_MISSIONS});
  startRefreshing();
  // This screen's light for a full vehicle sits a little lower than on the others.
  if (auto* alert = topBar().find<Sprite>(TAG_HUD_STORAGE_ALERT)) {
    alert->y(-71);
  }
}

void Scene_CommCenter::addTabs() {
  const float y = fromTop(196);
  tabs_.addTab(COMM_TAB_MISSIONS, missionLayer, {27, y}, tr(Text::TabMission), 20);
  tabs_.addTab(COMM_TAB_SURVIVORS, rescueLayer, {170, y}, tr(Text::TabSurvivors), 20);
  tabs_.addTab(COMM_TAB_RESEARCH, researchLayer, {313, y}, tr(Text::TabResearch), 20);
}

// The icons and counts were added before this plate, in the constructor's initialisers, so they
// need z(1) to be drawn over it.
void Scene_CommCenter::addCounters() {
  const float y = fromTop(119);
  add<Sprite>("bg_cube.png").anchor(Anchor::Left).at(g_Game_Width - 213, y);
  for (Sprite* icon : {&cubeIcon_, &dnaIcon_}) {
    icon->anchor(Anchor::Left).scale(0.7F).at(g_Game_Width - 210, y).z(1);
  }
  for (Label* count : {&cubeCount_, &dnaCount_}) {
    count->shrinkToFit(108).anchor(Anchor::Right).at(g_Game_Width - 74, y).z(1);
  }
}

void Scene_CommCenter::fChangeTab(int tab) {
  tabs_.select(tab);
  const bool showsCubes = tab != COMM_TAB_RESEARCH;
  cubeIcon_.visible(showsCubes);
  cubeCount_.visible(showsCubes);
  dnaIcon_.visible(!showsCubes);
  dnaCount_.visible(!showsCubes);
  // Remembered for a later visit that asks for it through openAtTab.
  g_Data.commTab = static_cast<std::int16_t>(tab);
}

void Scene_CommCenter::updateUI() {
  FacilityScene::updateUI();
  cubeCount_.text(withCommas(rules::balance(g_Data, rules::Currency::Cubes)));
  dnaCount_.text(withCommas(rules::balance(g_Data, rules::Currency::SuperDna)));
  showTimeLeft();
}

// Without the day's row there is no label and nothing to do. With 5 hours and 12 minutes left it
// reads "(-5h 12m)".
void Scene_CommCenter::showTimeLeft() {
  if (timeLeft_) {
    const rules::TimeLeft left = rules::timeUntilMidnight(g_Data);
    timeLeft_->text(fmt::format("(-{}h {}m)", left.hours, left.minutes));
  }
}

// Heights grow upwards, so each slot lies one row pitch lower: slot 2 hangs two pitches below the
// header's top.
float Scene_CommCenter::slotTop(int slot) {
  return fromTop(facilities::kShortListDepth) - ui::kRowPitch * static_cast<float>(slot);
}

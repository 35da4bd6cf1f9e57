/*
 * Runs the barracks screen: a squad panel above, and two tabs below with the soldier levels and
 * the items in store. A tap on a button goes through the rules first, which either report a
 * shortfall, answered with a top-up offer, or change g_Data. After a change the display is rebuilt
 * from g_Data and a ceremony plays; closing it shows a toast and moves the tutorial on. The
 * tutorial's pointers hang either on the soldier list or on the scene itself, and have to be
 * removed from the same parent.
 */
#include "scenes/facilities/barracks/scene_soldier.h"

#include <array>

#include <fmt/format.h>

#include "actors/squad.h"
#include "model/rules/barracks.h"
#include "model/rules/tutorial.h"
#include "scenes/facilities/barracks/squad_ceremonies.h"
#include "scenes/facilities/barracks/squad_panel.h"
#include "scenes/facilities/upgrades/level_row.h"
#include "scenes/facilities/upgrades/upgrade_list.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"
#include "ui/list_header.h"

namespace {

// Sixteen bits wide because the chosen tab is stored in g_Data.soldierTab.
enum Tab : std::int16_t { kSoldierTab, kItemTab };

constexpr float kSoldierListDepth = 365;

struct Item {
  rules::Currency currency;
  const char* picture;
  Text name;
  Text effect;
};

constexpr std::array<Item, 2> kItems{{
    {rules::Currency::Bombs, "item_bomb.png", Text::FirewallBomb, Text::FirewallBombEffect},
    {rules::Currency::Trackers, "item_tracker.png", Text::SuperZombieTracker, Text::SuperZombieTrackerEffect},
}};

void addItemRow(Node& page, const Item& item, float top) {
  auto& row = page.add<Sprite>("list(432x74).png").anchor(Anchor::TopLeft).at(24, top);
  row.add<Sprite>("slot_sample.png").at(37, 37);
  row.add<Sprite>(item.picture).scale(1.5F).at(37, 37);
  auto& count = row.add<Label>(std::to_string(rules::balance(g_Data, item.currency)), 20);
  count.anchor(Anchor::Right).at(412, 37);
  // The count is laid out first and the texts get what it leaves. A count 30 wide starts at 382
  // and leaves 296, so a text from 78 ends at 374 at the latest, 8 short of the count.
  const float room = 326 - count.width();
  row.add<Label>(tr(item.name), 16)
      .shrinkToFit(room)
      .color(Colors::Olive)
      .anchor(Anchor::BottomLeft)
      .at(78, 37);
  row.add<Label>(tr(item.effect), 16).shrinkToFit(room).anchor(Anchor::BottomLeft).at(78, 17);
}

// What the tutorial points at.
Vec2 firstLevelButtonPlace() {
  // This place is in the soldier list's own coordinates, so x is not passed through across() as it
  // is for the two places on the scene. It is fixed, and has to follow if the rows move.
  return {372, fromTop(565)};
}

Vec2 recruitButtonPlace() {
  return {across(381), fromTop(275)};
}

Vec2 closeButtonPlace() {
  return {across(447), fromTop(118)};
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_Soldier::createScene() {
  // The pictures have to be requested first, since the constructor already builds sprites from
  // them.
  ui::preloadPictures(
      {"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "people_icon.plist", "soldiers.plist"});
  return std::make_unique<Scene_Soldier>();
}

Scene_Soldier::Scene_Soldier()
    : FacilityScene(
          {.number = SCENE_SOLDIER, .panel = "panelUnit.png", .panelDepth = 358, .title = Text::CombatSquad}),
      soldierLayer_(addList(across(960) - 410)),
      itemLayer_(ui::addWideLayer(*this).y(listStartY()).z(ui::kListZ)),
      tabs_(add<ui::Tabs>([this](int tab) { fChangeTab(tab); })),
      panel_(add<facilities::SquadPanel>([this](Button& button) { Callback_IncSoldier(button); })) {
  // Both tabs have to be known before fChangeTab selects one. Opening the screen starts on the
  // soldier tab and overwrites the tab stored before.
  tabs_.addTab(kSoldierTab, soldierLayer_, {27, fromTop(357)}, tr(Text::CombatSquad), 18);
  tabs_.addTab(kItemTab, itemLayer_, {170, fromTop(357)}, tr(Text::Item), 18);
  fInitSoldierTab();
  fInitItemTab();
  fChangeTab(kSoldierTab);
  startRefreshing(FirstRefresh::Counted);
  resumeTutorial();
}

void Scene_Soldier::fChangeTab(int tab) {
  tabs_.select(tab);
  g_Data.soldierTab = static_cast<std::int16_t>(tab);
}

void Scene_Soldier::fInitSoldierTab() {
  ui::addListHeader(soldierLayer_, fromTop(kSoldierListDepth), "tuto_soldier.png",
                    {{Text::SquadSlogan, 16, Anchor::BottomRight, {426, 44}},
                     {Text::SquadHeadline, 28, Anchor::TopRight, {426, 41}, Colors::Yellow}});
  for (int level = 1; level <= kTopLevel; ++level) {
    addSoldierRow(level);
  }
  // The pointer is a child of the list and goes with it at each rebuild, so it is put back here as
  // long as the step is still open.
  if (rules::isNextStep(g_Data, Tutorial::BarracksLevelRaised)) {
    ui::addPointer(soldierLayer_, firstLevelButtonPlace());
  }
}

void Scene_Soldier::addSoldierRow(int level) {
  // Levels count from 1 and the table from 0. With the squad at level 3, rows 1 and 2 show only
  // their power, row 3 the battle plate, row 4 a price button, and from row 5 on the power is
  // hidden. At the top level no row equals next, so there is no button.
  const t_soldier_level& soldier = g_Data.solTbl[level - 1];
  const int next = g_Data.solLvl + 1;
  const float top = fromTop(kSoldierListDepth) - ui::kRowPitch * static_cast<float>(level);
  Sprite& row = facilities::addLevelRow(soldierLayer_, top, actors::soldierIcon(level));
  const std::string power = level <= next ? fmt::format("{:3.0f}", soldier.power) : "???";
  facilities::addRowLine(row, tr(soldier.nameTextId), 16, {78, 36}).color(Colors::Olive);
  facilities::addRowLine(row, fmt::format("{} : {}", tr(Text::Ap), power), 18, {78, 16});
  if (level == g_Data.solLvl) {
    facilities::addStatusPlate(row, tr(Text::InBattle), 18);
  } else if (level == next) {
    Button& button = facilities::addPriceButton(row, soldier.price, 18, !rules::checkSoldierLevel(g_Data));
    button.addCaption(tr(Text::Replace), 18, {85, 34}).anchor(Anchor::BottomCentre);
    button.onTap(this, &Scene_Soldier::Callback_LvUPSoldier);
  }
}

// The counts are read when the rows are built, which happens once, as the screen opens.
void Scene_Soldier::fInitItemTab() {
  float top = fromTop(facilities::kListDepth);
  for (const Item& item : kItems) {
    addItemRow(itemLayer_, item, top);
    top -= ui::kRowPitch;
  }
}

void Scene_Soldier::Callback_IncSoldier(Button& button) {
  // The lock keeps a second tap from recruiting twice. It has to come before the refresh, which
  // removes this very button from the panel; the button must not be used after that.
  ui::lockForASecond(button);
  if (const auto shortfall = rules::recruit(g_Data)) {
    shop::offerTopUp(*this, *shortfall);
    return;
  }
  ui::play(Sound::Click);
  panel_.fRefreshCountUI();
  add<facilities::Ceremony_IncSoldier>().onClosed([this] { Callback_CeremonyIncBtn(); });
}

void Scene_Soldier::Callback_LvUPSoldier(Button& button) {
  ui::lockForASecond(button);
  if (const auto shortfall = rules::raiseSoldierLevel(g_Data)) {
    shop::offerTopUp(*this, *shortfall);
    return;
  }
  ui::play(Sound::Click);
  fRefreshLvUPUI();
  // The ceremony reads the level from g_Data and takes the one below it as the old one, so it may
  // only be made after the level has been raised.
  add<facilities::Ceremony_ChangeSoldier>().onClosed([this] { Callback_CeremonyBtn(); });
}

void Scene_Soldier::fRefreshLvUPUI() {
  panel_.fRefreshCountUI();
  // A raise changes two rows or more, the old level's, the new one's and the next one's, so the
  // whole list is built anew.
  soldierLayer_.removeChildren();
  fInitSoldierTab();
}

void Scene_Soldier::Callback_CeremonyBtn() {
  ui::fMessageToast(*this, Text::ReplacementCompleted);
  if (rules::completeStep(g_Data, Tutorial::BarracksLevelRaised)) {
    // The rebuild after the purchase put this pointer back, because the step was completed only
    // now. The next pointer goes on the scene, since the recruit button is not part of the list.
    soldierLayer_.removeChild(TAG_TUTORIAL_POINTER);
    ui::addPointer(*this, {across(372), 235}, recruitButtonPlace());
  }
}

void Scene_Soldier::Callback_CeremonyIncBtn() {
  ui::fMessageToast(*this, Text::ReinforcementCompleted);
  if (rules::completeStep(g_Data, Tutorial::BarracksRecruited)) {
    removeChild(TAG_TUTORIAL_POINTER);
    ui::addPointer(*this, {across(381), 525}, closeButtonPlace());
  }
}

// Picks the tutorial up where it was left. The step of raising the level is missing here because
// fInitSoldierTab sets its pointer.
void Scene_Soldier::resumeTutorial() {
  if (!g_Data.tutorial[Tutorial::BarracksIntro]) {
    TUTO_Start();
  }
  if (rules::isNextStep(g_Data, Tutorial::BarracksRecruited)) {
    ui::addPointer(*this, recruitButtonPlace());
  }
  if (rules::isNextStep(g_Data, Tutorial::BarracksDone)) {
    ui::addPointer(*this, closeButtonPlace());
  }
}

void Scene_Soldier::TUTO_Start() {
  add<ui::Introduction>(tr(Text::HelpCombatSquad)).onClosed([this] {
    // Marked only when the introduction is closed, so leaving the screen earlier brings it up
    // again next time.
    rules::markShown(g_Data, Tutorial::BarracksIntro);
    ui::addPointer(soldierLayer_, {}, firstLevelButtonPlace());
  });
}

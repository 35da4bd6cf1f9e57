/*
 * Puts the raid's main screen together and runs its panel, its refreshes and its ways out. The
 * constructor stacks the layers, fills them and only then starts refreshing. updateUI rewrites the
 * medal count, the smoke and the ships' supply, while update moves either the panel's text or the
 * map, whichever the last touch took hold of. The map's place and the panel's state are kept in
 * g_Data, so the next Scene_Raid opens as this one was left.
 */
#include "scenes/battles/raid/scene_raid.h"

#include "bridge/requests.h"
#include "model/rules/tutorial.h"
#include "scenes/battles/looks/raid_looks.h"
#include "ui/kit.h"

namespace {

// The panel is 240 high, so it covers y 472 to 712 when open and 627 to 867 when closed, partly
// above the 800-high layout. The 155 between the two is written out again in Callback_Dropdown and
// must change with them.
constexpr float kPanelOpenY = 472;
constexpr float kPanelClosedY = 627;
constexpr Size kPanelSize{480, 240};
constexpr Color kSeaStrip{91, 136, 159};

}  // namespace

std::unique_ptr<engine::Scene> Scene_Raid::createScene() {
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "all_icons.plist", "raid_ui.plist",
                       "raid_icons.plist", "raid_mech.plist", "raid_crew.plist", "worldmap.jpg"});
  ui::preload({Sound::Click, Sound::Back, Sound::No, Sound::Shine});
  return std::make_unique<Scene_Raid>();
}

// The initialisers run in the order the layers join the scene: sea strip, map, panel, then layerUI
// and layerMyStat. layerDropdown is made from clipDropdown, which has to be bound first.
Scene_Raid::Scene_Raid()
    : TickingScene(SCENE_RAID),
      layerWorldMap((ui::addBox(*this, {0, 0, 480, 200}, kSeaStrip), add<Layer>())),
      clipDropdown(add<Clip>(kPanelSize)),
      layerDropdown(clipDropdown.add<Layer>()),
      layerUI(add<Layer>()),
      layerMyStat(add<Layer>()) {
  ui::keepGameMusicGoing();
  listenToTouches(true);
  layerWorldMap.x(g_Data.raidMapX);
  clipDropdown.at(0, g_Data.isRaidDropdownOpen ? kPanelOpenY : kPanelClosedY);
  init_worldmap();
  init_dropDown();
  init_ui();
  init_mystat();
  setBackKeyOrder({TAG_MINI_CASH_SHOP, TAG_MINI_MONEY_SHOP, TAG_RAID_TUTO, TAG_ADD_SHIP_CEREM});
  addEntry("Callback_ReturnToMain", [this] { Callback_ReturnToMain(); });
  addEntry("fCreateBossSmoke", [this] { fCreateBossSmoke(); });
  startRefreshing();
  hideBannerAdJNI();
  if (!g_Data.tutorial[Tutorial::RaidIntro]) {
    TUTO_RaidFirst();
  }
}

void Scene_Raid::init_dropDown() {
  // The dark ground belongs to the clip and not to layerDropdown, so it stays still while the text
  // is dragged.
  ui::addBox(clipDropdown, {{0, 0}, kPanelSize}, Colors::Black, 128).z(-1);
  auto& slogan = layerDropdown.add<Label>(tr(Text::RaidSlogan), 16).align(Align::Left);
  slogan.color(Colors::Yellow).anchor(Anchor::TopLeft).at(15, 220);
  constexpr Color kNationality{255, 96, 0};
  layerDropdown.add<Label>(tr(Text::UnitNationality), 16)
      .color(kNationality)
      .anchor(Anchor::Left)
      .at(135, 150);
  const t_raid_country& nations = g_Data.raidCountries[0];
  layerDropdown.add<Label>(std::string(nations.name), 32)
      .shrinkToFit(330)
      .color(kNationality)
      .anchor(Anchor::Left)
      .at(135, 118);
  layerDropdown.add<Sprite>(raid::bigFlagPicture(nations))
      .at(68, 134)
      .add<Sprite>("frame_no1.png")
      .at(32, 26);
  const bool korean = g_Data.confLang == 0;
  layerDropdown
      .add<Label>(korean ? "모든 통신이 외계 UFO에 의해 막혔습니다" : "ALL COMM JAMMED BY ALIEN UFO", 16)
      .anchor(Anchor::TopLeft)
      .at(15, 70);
  layerDropdown
      .add<Label>(korean ? "국가대항 레이드 온라인 서비스가\n종료되어 싱글 플레이 모드로 변경되었습니다."
                         : "World Raid service has been shutdown,\nnow running off-line mode",
                  16)
      .align(Align::Left)
      .color(Colors::Cyan)
      .anchor(Anchor::TopLeft)
      .at(15, 50);
}

void Scene_Raid::init_ui() {
  for (const char* ground : {"frameTop.png", "topForIngame.png"}) {
    ui::addPicture(layerUI, ground);
  }
  dropdownArrow_ = &ui::addPicture(layerUI, "btn_down.png", {-1, 716}).tag(201);
  layerUI.add<Button>(Size{50, 50}).showsPress().anchor(Anchor::BottomLeft).at(-1, 716).onTap([this] {
    Callback_Dropdown();
  });
  addTopBar(layerUI, ui::FrameArea::fixed());
  layerUI.add<Button>("btn_back.png").anchor(Anchor::Left).at(0, 299).onTap([this](Button& button) {
    button.enabled(false);
    Callback_ReturnToMain();
  });
  auto& shop = layerUI.add<Button>("btn(84x64).png").at(435, 664);
  shop.add<Sprite>("icon_medal.png").scale(0.7F).at(42, 36);
  shop.add<Label>("SHOP", 16).at(42, 16);
  shop.onTap([this](Button& button) {
    button.enabled(false);
    leaveTo(Screen::Medalshop);
  });
}

void Scene_Raid::Callback_ReturnToMain() {
  ui::play(Sound::Back);
  recordLeaving(Screen::Main);
  ui::goTo(Screen::Main, 0.2F);
}

void Scene_Raid::recordLeaving(Screen next) {
  TickingScene::recordLeaving(next);
  g_Data.raidMapX = layerWorldMap.x();
}

void Scene_Raid::onEndingDue() {
  g_Data.raidMapX = layerWorldMap.x();
}

void Scene_Raid::Callback_Dropdown() {
  // exchange returns the old state, so a true wasOpen means that the panel now closes and moves up
  // 155, from 472 to 627.
  const bool wasOpen = std::exchange(g_Data.isRaidDropdownOpen, !g_Data.isRaidDropdownOpen);
  clipDropdown.run(easeExpoOut(moveBy(0.5F, {0, wasOpen ? 155.0F : -155.0F})));
  dropdownArrow_->frame(wasOpen ? "btn_up.png" : "btn_down.png");
}

void Scene_Raid::Callback_RaidBoss(Button& button) {
  // A passing lock and not enabled(false): the boss page opens over this scene, and the button is
  // needed again on return.
  ui::lockForASecond(button);
  ui::play(Sound::Click);
  ui::openOver(Screen::RaidBossInfo);
}

void Scene_Raid::updateUI() {
  TickingScene::updateUI();
  if (auto* medals = layerMyStat.find<Label>(231)) {
    medals->text(std::to_string(g_Data.raidMyMedalCnt));
  }
  if (isBossSmoke) {
    fCreateBossSmoke();
  }
  // The bound is included: a raidShipCnt of 2 refreshes ships 0, 1 and 2.
  for (int ship = 0; ship <= g_Data.raidShipCnt; ++ship) {
    refreshSupply(ship);
  }
}

void Scene_Raid::update(float dt) {
  TickingScene::update(dt);
  // isPanelDrag stays set after the finger lifts, until the next touch begins, so the panel goes
  // on being stepped and the map stands still meanwhile.
  if (isPanelDrag) {
    panelDrag_.step(layerDropdown, 0, 151, dt);
  } else {
    scrollMap(dt);
  }
}

/*
 * Builds a page about the current raid boss, with a ranking list below it that can be dragged. The
 * constructor lays everything out once from g_Data; after the opening stretch only the list moves.
 * Touches feed drag_, and update lets drag_ shift layerRanks behind the fixed window of clipRanks.
 * The close button leaves by way of onBack.
 */
#include "scenes/battles/raid/scene_r_bossinfo.h"

#include <fmt/format.h>

#include "scenes/battles/looks/raid_looks.h"
#include "ui/kit.h"

namespace {

constexpr Rect kRankWindow{0, 23, 480, 312};
// Furthest the list may be raised. A row for rank 50 would lie at 255 - 24 * 49 = -921, and 935
// lifts it to 14, just inside the window, so this limit depends on kRankPitch and the number of
// rows.
constexpr float kRanksMaxY = 935;
constexpr float kRankPitch = 24;

}  // namespace

std::unique_ptr<engine::Scene> Scene_R_BossInfo::createScene() {
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "raid_ui.plist", "raid_icons.plist",
                       "raid_mech.plist"});
  return std::make_unique<Scene_R_BossInfo>();
}

// The comma operator runs addBoss before clipRanks is bound, so the boss's parts join the scene
// ahead of the list. addBoss must therefore not touch clipRanks or layerRanks.
Scene_R_BossInfo::Scene_R_BossInfo()
    : clipRanks((addBoss(), add<Clip>(kRankWindow.size()))), layerRanks(clipRanks.add<Layer>()) {
  scaleY(0).run(scaleTo(0.1F, 1));
  listenToTouches(true);
  clipRanks.at(kRankWindow.x, kRankWindow.y);
  addRanks();
}

void Scene_R_BossInfo::addBoss() {
  const t_raid_boss& boss = g_Data.raidBosses.at(g_Data.raidBossIdx);
  add<Sprite>(Size{460, 50}).color(Colors::Cyan).opacity(50).anchor(Anchor::TopCentre).at(240, 788);
  add<Label>(tr(boss.nameTextId), 24).color(Colors::Cyan).anchor(Anchor::Left).at(25, 762);
  add<Button>("btn_x.png").anchor(Anchor::Left).at(419, 762).onTap(this, &Scene_R_BossInfo::Callback_Close);
  add<Label>(tr(Text::RaidBossStory), 18).shrinkToFit(470).at(240, 700);
  add<Sprite>(raid::bossPicture(g_Data.raidBossIdx)).at(240, 570);
  ui::addBox(*this, {80, 481, 320, 10}, Colors::White, 100);
  // As wide as the white bar beneath it, since the HP is given only as question marks.
  ui::addBox(*this, {80, 481, 320, 10}, Colors::Red);
  add<Label>(fmt::format("HP : ?????? / ??????\nSHIELD : {}", g_Data.raidBossShield), 18).at(240, 455);
  ui::addBox(*this, {10, 350, 460, 80}, Colors::Cyan, 30);
  ui::addPicture(*this, raid::crewIcon(0), {18, 358});
  add<Label>(tr(Text::RaidBossMission), 18)
      .shrinkToFit(360)
      .align(Align::Left)
      .color(Colors::Yellow)
      .anchor(Anchor::TopLeft)
      .at(102, 424);
}

void Scene_R_BossInfo::addRanks() {
  ui::addBox(clipRanks, {10, 0, 460, 312}, Colors::Cyan, 30).z(-1);
  layerRanks.add<Label>(tr(Text::CurrentRanking), 18).color(Colors::Cyan).anchor(Anchor::Left).at(24, 292);
  for (int rank = 1; rank <= kRaidRankCount; ++rank) {
    const float y = 255 - kRankPitch * static_cast<float>(rank - 1);
    layerRanks.add<Label>(g_Data.getRankNumTH(rank), 16).anchor(Anchor::Left).at(43, y);
    layerRanks.add<Label>("NO SIGNAL", 16).anchor(Anchor::Left).at(130, y);
  }
}

void Scene_R_BossInfo::update(float dt) {
  g_Data.updateGame(dt);
  drag_.step(layerRanks, 0, kRanksMaxY, dt);
}

// Only a touch on the ranking moves it.
bool Scene_R_BossInfo::onTouchBegan(Vec2 point) {
  if (kRankWindow.contains(point)) {
    drag_.begin(point, layerRanks);
  }
  return true;
}

void Scene_R_BossInfo::onBack() {
  ui::play(Sound::Back);
  ui::goBack();
}

void Scene_R_BossInfo::Callback_Close(Button& button) {
  // Disabled first, so that a second tap cannot ask to go back twice.
  button.enabled(false);
  onBack();
}

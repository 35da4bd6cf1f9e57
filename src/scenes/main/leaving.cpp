// The ways from the main play scene to the other screens.

#include "model/rules/quick_match.h"
#include "model/rules/raid.h"
#include "scenes/main/cargo_panel.h"
#include "scenes/main/main_game.h"
#include "ui/waiting_room.h"

namespace {

void fGotoSky() {
  ui::goTo(Screen::Patrol, 0.5F);
}

}  // namespace

void MainGame::recordLeaving(Screen next) {
  TickingScene::recordLeaving(next);
  // During the flight to the sky, the view to come back to is the one from before it.
  if (isScrollEnabled) {
    g_Data.mainLayerY = buildingLayer.y();
    g_Data.skyLayerY = cargoClip.list().y();
  }
}

void MainGame::onBack() {
  recordLeaving(Screen::Title);
  ui::goTo(Screen::Title);
}

void MainGame::onEndingDue() {
  recordLeaving(Screen::Ending);
}

void MainGame::Callback_EnhanceCenter() {
  ui::playDespiteCall(Sound::Click);
  recordLeaving(Screen::Enhance);
  ui::goTo(Screen::Enhance);
}

void MainGame::Callback_Patrol(Button& button) {
  button.enabled(false);
  ui::play(Sound::Click);
  recordLeaving(Screen::Patrol);
  isScrollEnabled = false;
  listenToBackKey(false);
  buildingLayer.run(sequence(easeIn(moveBy(0.5F, {0, -800}), 4), call(fGotoSky)));
  auto& night = ui::addBox(uiLayer, {{}, ui::windowSize()}, Colors::Black, 0).z(-9);
  night.run(sequence(delay(0.3F), fadeIn(0.2F)));
}

void MainGame::Callback_Raid() {
  if (!rules::isRaidOpen(g_Data)) {
    ui::fMessageToast(*this, Text::RaidLocked);
    return;
  }
  ui::play(Sound::Click);
  recordLeaving(Screen::Raid);
  ui::goTo(Screen::Raid, 0.2F);
}

void MainGame::Callback_MatchMake() {
  ui::play(Sound::Click);
  rules::endStreak(g_Data);
  ui::processWaitingRoom(*this, [this] { recordLeaving(Screen::QuickMatch); });
}

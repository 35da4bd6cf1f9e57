/*
 * Handles what a screen shares with the others: the back key, departures and entry functions
 * looked up by name. A released back key goes to one popup, or to onBack() if none is found.
 * Departures play their sound and record this scene's number before goTo() is called.
 */
#include "ui/game_scene.h"

#include "model/game_data.h"
#include "ui/popup.h"

namespace ui {

GameScene::GameScene(SceneNo number) : number_(number) {
  g_Data.curSceneNo = number;
}

void GameScene::onKeyReleased() {
  if (Popup* popup = popupForBackKey()) {
    popup->takeBackKey();
  } else {
    onBack();
  }
}

Popup* GameScene::popupForBackKey() const {
  for (const int wanted : backKeyOrder_) {
    if (auto* popup = find<Popup>(wanted)) {
      return popup;
    }
  }
  // The last child is tried first, so of two visible popups the later one gets the key.
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    if (auto* popup = dynamic_cast<Popup*>(child->get()); popup != nullptr && popup->isVisible()) {
      return popup;
    }
  }
  return nullptr;
}

void GameScene::onExit() {
  setSpeed(1);
}

void GameScene::leaveTo(Screen screen, Sound sound) {
  play(sound);
  recordLeaving(screen);
  if (screen == Screen::Option) {
    g_Data.saveGameLocal();
  }
  goTo(screen);
}

void GameScene::openShopAt(ShopTab tab) {
  g_Data.openAtTab = true;
  g_Data.shopTab = tab;
  leaveTo(Screen::Shop);
}

void GameScene::recordLeaving(Screen /*next*/) {
  // Without a number of its own, the screen leaves the earlier value standing.
  g_Data.prevSceneNo = number_.value_or(g_Data.prevSceneNo);
}

void GameScene::addEntry(std::string_view name, std::function<void()> function) {
  // Just a view of the name is stored, so its characters must outlive the scene, as a string
  // literal's do.
  entries_.emplace_back(name, std::move(function));
}

bool GameScene::enter(std::string_view name) {
  for (const auto& [known, function] : entries_) {
    if (known == name) {
      function();
      return true;
    }
  }
  return false;
}

}  // namespace ui

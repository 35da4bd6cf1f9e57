/*
 * Advances the game data on each update and acts on the flags raised there, while a separate timer
 * refreshes the display.
 */
#include "ui/ticking_scene.h"

#include "model/game_data.h"
#include "ui/toast.h"

namespace ui {

void TickingScene::update(float dt) {
  g_Data.updateGame(dt);
  // The exchange lowers the flag as it reads it, so one new floor is announced once.
  if (std::exchange(g_Data.floorAdvanced, false)) {
    onFloorAdvanced();
  }
  if (g_Data.endingDue) {
    onEndingDue();
    goToEnding();
  }
  if (std::exchange(g_Data.autoSaved, false)) {
    fMessageToast(*this, Text::Saving);
  }
}

TopBar& TickingScene::addTopBar(engine::Node& parent, const FrameArea& area, std::optional<Screen> showing) {
  topBar_ = &parent.add<TopBar>(area, showing, [this](Screen screen) { leaveTo(screen); });
  return *topBar_;
}

void TickingScene::startRefreshing(FirstRefresh first) {
  counted_ = first == FirstRefresh::Counted;
  updateUI();
  // Every repeated run counts, whatever the first did.
  counted_ = true;
  every(0.1F, [this] { updateUI(); });
}

}  // namespace ui

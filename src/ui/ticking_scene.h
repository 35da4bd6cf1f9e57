#pragma once

#include "ui/game_scene.h"
#include "ui/top_bar.h"

namespace ui {

// A screen with the top bar, on which the robot drills on and samples come in. Its constructor adds the
// top bar and ends with startRefreshing().
class TickingScene : public GameScene {
 public:
  // The economy's tick and what it asks for: the new floor, the ending, the saving notice.
  void update(float dt) override;

 protected:
  using GameScene::GameScene;

  TopBar& addTopBar(engine::Node& parent, const FrameArea& area, std::optional<Screen> showing = {});
  [[nodiscard]] TopBar& topBar() const { return *topBar_; }

  // Runs updateUI() now, so that no placeholder ever shows, and then ten times a second. Only the screens
  // that ask for it count the first run towards the autosave.
  enum class FirstRefresh { Uncounted, Counted };
  void startRefreshing(FirstRefresh first = FirstRefresh::Uncounted);
  // Refreshes the top bar. An override calls this first.
  virtual void updateUI() {
    topBar_->refresh(counted_ ? TopBar::Refresh::Counted : TopBar::Refresh::Uncounted);
  }

  virtual void onFloorAdvanced() {}
  virtual void onEndingDue() {}

 private:
  TopBar* topBar_ = nullptr;
  bool counted_ = true;
};

}  // namespace ui

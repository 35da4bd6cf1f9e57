#pragma once

#include <functional>
#include <optional>

#include "engine/label.h"
#include "engine/sprite.h"
#include "ui/navigation.h"

namespace ui {

// Where the top bar and the frame stand: stretched over the window, or on the fixed 480 by 800 layout.
struct FrameArea {
  float rateX = 1;
  float width = 0;
  float height = 0;

  [[nodiscard]] static FrameArea window();
  [[nodiscard]] static FrameArea fixed();
};

// The buttons to the vehicle bay, the workshop, the command centre and the options, with the money, the
// floor, the storage and the lights that call the player there. The screen draws the bar's ground.
class TopBar : public engine::Node {
 public:
  // The button of the screen that is showing is dimmed, and never lights up.
  TopBar(const FrameArea& area, std::optional<Screen> showing, const std::function<void(Screen)>& open);

  // A counted refresh also paces the autosave, so it is to be called ten times a second.
  enum class Refresh { Counted, Uncounted };
  void refresh(Refresh kind = Refresh::Counted);
  [[nodiscard]] const std::string& floorProgressText() const { return floorProgress_->text(); }
  // The light for a full vehicle is stretched with the window; one screen keeps it at its design width.
  void keepStorageAlertAtDesignWidth();

 private:
  void addButtons(const FrameArea& area, std::optional<Screen> showing,
                  const std::function<void(Screen)>& open);
  void addReadouts(const FrameArea& area);

  engine::Label* money_ = nullptr;
  engine::Label* floor_ = nullptr;
  engine::Label* floorProgress_ = nullptr;
  engine::Label* storage_ = nullptr;
  engine::Sprite* storageAlert_ = nullptr;
  engine::Sprite* missionAlert_ = nullptr;
};

}  // namespace ui

#include "replay/monkey.h"

#include <random>

#include "replay/rig.h"
#include "replay/sight.h"

namespace replay {
namespace {

class Monkey {
 public:
  explicit Monkey(Rig& rig) : rig_(rig), dice_(rig.seed()) {}

  void move() {
    const int percent = below(100);
    if (percent < 45) {
      rig_.tap(onAButton());
    } else if (percent < 65) {
      rig_.tap(anywhere());
    } else if (percent < 75) {
      const engine::Vec2 from = anywhere();
      rig_.drag(from, anywhere());
    } else if (percent < 95) {
      rig_.runFrames(below(2 * kFramesPerSecond));
    } else {
      rig_.input(engine::InputEvent::Kind::BackKeyReleased);
    }
  }

 private:
  // The standard distributions differ between libraries; a remainder does not.
  int below(auto limit) { return static_cast<int>(dice_() % static_cast<std::uint32_t>(limit)); }

  engine::Vec2 anywhere() {
    const engine::Size window = rig_.director().designSize();
    return {below(window.width), below(window.height)};
  }

  // Blind taps alone would seldom get through a popup.
  engine::Vec2 onAButton() {
    const std::vector<engine::Rect> buttons = shownButtons(rig_);
    if (buttons.empty()) {
      return anywhere();
    }
    return buttons[below(buttons.size())].overlap({{}, rig_.director().designSize()}).centre();
  }

  Rig& rig_;
  std::mt19937 dice_;
};

}  // namespace

void runMonkey(Rig& rig, int moves) {
  Monkey monkey(rig);
  for (int move = 0; move < moves; ++move) {
    monkey.move();
    if (!rig.isRunning()) {
      rig.startAgain();
    }
  }
}

}  // namespace replay

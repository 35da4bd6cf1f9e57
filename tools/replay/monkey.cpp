#include "replay/monkey.h"

#include <random>

#include "bridge/callback_names.h"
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
    answerPurchases();
  }

  // A new start forgets the host's calls.
  void forgetCalls() { callsSeen_ = 0; }

 private:
  // The replay's host answers nothing by itself, and a purchase left waiting would hold every later move
  // on its overlay; the monkey answers as a store would, half the time with a sale.
  void answerPurchases() {
    const std::vector<RecordingHost::Call>& calls = rig_.host().calls();
    for (; callsSeen_ < calls.size(); ++callsSeen_) {
      if (calls[callsSeen_].front() == "purchaseIAB") {
        bridge::callByName(below(2) == 0 ? "cppSetOKtoGiveCube" : "cppSetPendingtoFalse", {});
      }
    }
  }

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
  std::size_t callsSeen_ = 0;
};

}  // namespace

void runMonkey(Rig& rig, int moves) {
  Monkey monkey(rig);
  for (int move = 0; move < moves; ++move) {
    monkey.move();
    if (!rig.isRunning()) {
      rig.startAgain();
      monkey.forgetCalls();
    }
  }
}

}  // namespace replay

/*
 * Waits for a quick match by looking at flags in the game data between turns of a spinner. The
 * room check comes first; once the room is joined, it sends the match message and hands over to
 * the check for the opponent's data, which closes the popup and opens the battle.
 */
#include "ui/waiting_room.h"

#include "bridge/requests.h"
#include "model/rules/quick_match_room.h"
#include "ui/kit.h"
#include "ui/popup.h"

namespace ui {
namespace {

constexpr int kRoomJoined = 0;

// The host answers by lowering a flag, which is looked at after each turn of the spinner.
class WaitingRoom : public Popup {
 public:
  explicit WaitingRoom(std::function<void()> beforeLeaving)
      : Popup(128),
        spinner_(add<Sprite>("eff_touch.png").at(windowCentre())),
        beforeLeaving_(std::move(beforeLeaving)) {
    tag(TAG_MODAL_OVERLAY).onBackKey([this] {
      rules::stopWaitingForMatch(g_Data);
      remove();
    });
  }

  void fCheckWaitRoomLoop() {
    // A lowered flag says only that an answer came; roomStatus then tells whether the room was
    // joined.
    if (g_Data.isWaitRoom) {
      spinThen(&WaitingRoom::fCheckWaitRoomLoop);
    } else if (g_Data.roomStatus == kRoomJoined) {
      sendMessageJNI(rules::quickMatchMessage(g_Data));
      fCheckAwayDataLoop();
    } else {
      g_Data.isWaitAway = false;
      // Shown on the parent, since a toast on this popup would go with it.
      fMessageToast(*parent(), "ERROR_WAIT_ROOM!!");
      remove();
    }
  }

 private:
  void fCheckAwayDataLoop() {
    if (g_Data.isWaitAway) {
      spinThen(&WaitingRoom::fCheckAwayDataLoop);
      return;
    }
    remove();
    if (beforeLeaving_) {
      beforeLeaving_();
    }
    goTo(Screen::QuickMatch);
  }

  void spinThen(void (WaitingRoom::*check)()) {
    // A turn takes one second, so an answer may be noticed up to a second late.
    spinner_.run(sequence(rotateBy(1, 360), call([this, check] { (this->*check)(); })));
  }

  Sprite& spinner_;
  std::function<void()> beforeLeaving_;
};

}  // namespace

void processWaitingRoom(Node& screen, std::function<void()> beforeLeaving) {
  // Begun before the host is asked, so that even an immediate answer finds the wait set up.
  rules::beginWaitingForMatch(g_Data);
  matchMakeJNI();
  screen.add<WaitingRoom>(std::move(beforeLeaving)).fCheckWaitRoomLoop();
}

}  // namespace ui

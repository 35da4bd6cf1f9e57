// The popup that ends a battle that is not a rematch: a loss, or a win with its streak reward.

#include <fmt/format.h>

#include "bridge/requests.h"
#include "scenes/battles/quick_match/scene_multi.h"
#include "ui/kit.h"
#include "ui/popup.h"
#include "ui/waiting_room.h"

namespace {

constexpr int TAG_RESULT_POPUP = 301;
constexpr float kCentreX = 240;  // of the popup's 480-wide layout
constexpr float kYesNoOffset = 98;
constexpr float kButtonsY = 450;

Button& addPopupButton(Node& popup, Text word, float centreX) {
  auto& button = popup.add<Button>("btn_popup_shop.png").anchor(Anchor::BottomCentre).at(centreX, kButtonsY);
  return button.caption(tr(word), 18, {91, 32});
}

Action tintingForEver() {
  return ui::alternating(0.1F, Colors::Magenta, Colors::Yellow);
}

}  // namespace

void Scene_Multi::popup_Result(bool isWin, int streak) {
  auto& popup = add<ui::Popup>().onBackKey([this] { Callback_TapAnywhere(); });
  popup.tag(TAG_RESULT_POPUP);
  popup.scaleY(0).run(sequence(delay(1.5F), scaleTo(0.1F, 1), call([this] { fSetisMultiFinTrue(); }),
                               call(&Scene_Multi::fShowMedAd)));
  Node& content = popup.add<Node>().at(g_Game_X, g_Game_Y);
  content.add<Sprite>("popup_normal.png").at(kCentreX, 565);
  content.add<Sprite>(isWin ? "text_win.png" : "text_lose.png").at(kCentreX, 750);
  if (isWin) {
    addWonContent(content, streak);
  } else {
    addLostContent(content);
  }
}

void Scene_Multi::addLostContent(Node& content) {
  content.add<Label>(tr(Text::BattleLost), 24).at(kCentreX, 599);
  addPopupButton(content, Text::Ok, kCentreX).onTap(this, &Scene_Multi::Callback_popupLostOK);
}

void Scene_Multi::addWonContent(Node& content, int streak) {
  const float cx = kCentreX;
  const bool isFinal = streak >= rules::kFinalStreak;
  content.add<Label>(tr(isFinal ? Text::Congratulations : Text::BattleWon), 24).at(cx, 669);
  content.add<Sprite>("icon_cube.png").anchor(Anchor::Right).scale(2).at(cx, 615);
  auto& reward = content.add<Label>(fmt::format("x{}", rules::streakReward(streak)), 32);
  reward.color(Colors::Cyan).anchor(Anchor::Left).at(cx + 10, 615);
  auto& line = content.add<Label>(tr(isFinal ? Text::FinalStreakWon : Text::StreakQuestion), 18).at(cx, 562);
  if (isFinal) {
    line.run(tintingForEver());
    addPopupButton(content, Text::Ok, cx).onTap(this, &Scene_Multi::Callback_popupMaxStreakOK);
    return;
  }
  content.add<Label>(tr(Text::StreakReward), 18).at(cx, 535).run(tintingForEver());
  addPopupButton(content, Text::Yes, cx + kYesNoOffset).onTap(this, &Scene_Multi::Callback_popupYes);
  addPopupButton(content, Text::No, cx - kYesNoOffset).onTap(this, &Scene_Multi::Callback_popupNo);
}

// From now on a tap outside the buttons does nothing, and the back key leaves.
void Scene_Multi::fSetisMultiFinTrue() {
  showResult();
}

void Scene_Multi::fShowMedAd() {
  showMediumAdJNI();
}

// A reward is paid by the first button that leaves, and by no other.
bool Scene_Multi::mayPressPopup() {
  if (!isResultShown() || isPopupPressed) {
    return false;
  }
  isPopupPressed = true;
  return true;
}

void Scene_Multi::Callback_popupLostOK() {
  if (mayPressPopup()) {
    rules::endStreak(g_Data);
    Callback_TapAnywhere();
  }
}

void Scene_Multi::Callback_popupNo() {
  if (mayPressPopup()) {
    rules::takeStreakReward(g_Data);
    Callback_TapAnywhere();
  }
}

void Scene_Multi::Callback_popupMaxStreakOK() {
  if (mayPressPopup()) {
    rules::takeStreakReward(g_Data);
    Callback_TapAnywhere();
  }
}

// Plays on against a new opponent; the streak stays. If no match comes, the popup is still there.
void Scene_Multi::Callback_popupYes(Button& button) {
  if (!isResultShown() || isPopupPressed) {
    return;
  }
  hideMediumAdJNI();
  ui::lockForASecond(button);
  ui::play(Sound::Click);
  ui::processWaitingRoom(*this, [this] { recordLeaving(Screen::QuickMatch); });
}

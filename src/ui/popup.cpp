/*
 * Puts a veil over a screen and decides what a tap or the back key does there. Taps reach the
 * handler on a catcher button that lies beneath the popup's content, and the back key runs a
 * stored handler. Ceremony points both at close(), which is held back until closing is allowed,
 * and Introduction allows it from the start.
 */
#include "ui/popup.h"

#include "ui/colors.h"
#include "ui/looks.h"
#include "ui/metrics.h"
#include "ui/tags.h"

namespace ui {

using namespace engine;

namespace {

constexpr float kFoldSeconds = 0.1F;

}  // namespace

Popup::Popup(float veilOpacity) : Chained(Colors::Black, veilOpacity), catcher_(addTouchCatcher(*this)) {
  z(kPopupZ);
  // Under everything else in the popup, and large enough to cover the window while it unfolds.
  catcher_.z(-kPopupZ).scale(100);
  onBackKey([this] { remove(); });
}

Popup& Popup::unfold() {
  return scaleY(0.01F).run(scaleTo(kFoldSeconds, 1));
}

void Popup::foldAway(std::function<void()> whenFolded) {
  ignoreBackKey();
  // This second catcher lies above the buttons, where the first lies below them, and so takes
  // their taps during the folding.
  addTouchCatcher(*this).z(kToastZ);
  // The callback comes before removeSelf(), so the popup has not yet removed itself when it runs.
  run(sequence(scaleTo(kFoldSeconds, 1, 0), call(std::move(whenFolded)), removeSelf()));
}

Popup& Popup::onBackKey(std::function<void()> handler) {
  backKeyHandler_ = std::move(handler);
  return *this;
}

Popup& Popup::onTap(std::function<void()> handler) {
  catcher_.onTap(std::move(handler));
  return *this;
}

Popup& Popup::onTapOrBackKey(const std::function<void()>& handler) {
  return onTap(handler).onBackKey(handler);
}

Popup& Popup::ignoreBackKey() {
  return onBackKey([] {});
}

void Popup::takeBackKey() {
  // A copy, as the handler may set another.
  const auto handler = backKeyHandler_;
  handler();
}

Button& Popup::addCloseButton(Vec2 corner, const std::function<void()>& close) {
  onBackKey(close);
  return add<Button>("btn_x.png").anchor(Anchor::BottomLeft).at(corner).onTap(close);
}

Ceremony::Ceremony(float veilOpacity) : Chained(veilOpacity) {
  onTapOrBackKey([this] { close(); });
}

Ceremony& Ceremony::onClosed(std::function<void()> handler) {
  closedHandler_ = std::move(handler);
  return *this;
}

Label& Ceremony::reveal() {
  return reveal(g_Game_Center_X);
}

Label& Ceremony::reveal(float hintX) {
  allowClosing();
  addFlash(*this);
  return addTapToContinue(*this, {hintX, 122});
}

void Ceremony::close() {
  // The isRemoved() test keeps a second tap or key press from running the closed handler again.
  if (!mayClose_ || isRemoved()) {
    return;
  }
  remove();
  if (closedHandler_) {
    closedHandler_();
  }
}

Introduction::Introduction(std::string_view words) : Ceremony(0) {
  allowClosing();
  run(fadeTo(0.5F, 200));
  addPicture(*this, "operater_t_01_01.png", {-256, 85}).run(sequence(delay(0.5F), moveTo(0.2F, {0, 85})));
  auto& speech = add<Label>(words, 20).shrinkToFit(g_Game_Width - 24).color(Colors::Yellow);
  // The words start one window width right of the centre and move back by the same width: at 480
  // wide, from 720 to 240.
  speech.at(g_Game_Center_X + g_Game_Width, 400).run(sequence(delay(0.5F), moveBy(0.2F, {-g_Game_Width, 0})));
  addTapToContinue(*this, {g_Game_Center_X, 688});
}

}  // namespace ui

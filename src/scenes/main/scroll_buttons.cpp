/*
 * Places two buttons at the right edge, which run the callbacks they were given, and enlarges both
 * for a moment on request. One flag covers the whole spell, so repeated requests start a single
 * timer.
 */
#include "scenes/main/scroll_buttons.h"

#include <utility>

namespace tower {
namespace {

constexpr float kRestingScale = 0.5F;
constexpr float kScalingSeconds = 0.2F;

}  // namespace

ScrollButtons::ScrollButtons(std::function<void()> toTop, std::function<void()> toBottom) {
  auto& up = add<Button>("btn_scroll.png").anchor(Anchor::TopRight).at(g_Game_Width - 14, fromTop(175));
  up.scale(kRestingScale).onTap(std::move(toTop));
  auto& down = add<Button>("btn_scroll.png").anchor(Anchor::BottomRight).at(g_Game_Width - 14, 14);
  down.scale(kRestingScale).onTap(std::move(toBottom));
  down.normalPicture().flipY();
  down.pressedPicture().flipY();
}

void ScrollButtons::growForAMoment() {
  // A call while the flag is set changes nothing, and does not prolong the spell either.
  if (!std::exchange(isUpDnShown, true)) {
    scaleBoth(1);
    // Counts the 0.2 seconds of growing, then two at full size.
    after(kScalingSeconds + 2, [this] { fUPDNBtnShrink(); });
  }
}

void ScrollButtons::fUPDNBtnShrink() {
  isUpDnShown = false;
  scaleBoth(kRestingScale);
}

void ScrollButtons::scaleBoth(float scale) {
  for (const auto& button : children()) {
    // Ends a scaling still under way, which would work against the new one.
    button->stopActions();
    button->run(scaleTo(kScalingSeconds, scale));
  }
}

}  // namespace tower

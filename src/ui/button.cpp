/*
 * Gives menu items the game's look and behaviour: captions that fit, a glow, a green press and
 * typed tap callbacks. The setters return the button so that calls can be chained, and the onTap
 * overloads wrap their callback for MenuItem. lockForASecond and fEnableButton work as a pair on
 * any menu item.
 */
#include "ui/button.h"

#include <algorithm>

#include "ui/colors.h"
#include "ui/looks.h"
#include "ui/metrics.h"

namespace ui {

using namespace engine;

namespace {

// The bevel around a button's face.
constexpr float kRim = 5;

}  // namespace

Button::Button(const std::string& frameName) : Chained(frameName) {
  pressedPicture().color(Colors::Green);
}

Button::Button(Size area) : Chained(area) {
  normalPicture().opacity(0);
  pressedPicture().color(Colors::Green).opacity(0);
}

Button& Button::showsPress() {
  // The area constructor made this picture fully transparent, so raising its opacity is enough.
  pressedPicture().opacity(64);
  return *this;
}

Button& Button::caption(std::string_view text, float fontSize) {
  return caption(text, fontSize, size().centre());
}

Button& Button::caption(std::string_view text, float fontSize, Vec2 centre) {
  addCaption(text, fontSize, centre);
  return *this;
}

Label& Button::addCaption(std::string_view text, float fontSize, Vec2 centre) {
  // The caption spreads equally to both sides, so the nearer edge decides. On a button 100 wide
  // with the centre at 30, the room is 2 * (30 - 5) = 50.
  const float room = 2 * (std::min(centre.x, width() - centre.x) - kRim);
  return add<Label>(text, fontSize).shrinkToFit(room).at(centre);
}

Button& Button::glowsIf(bool possible) {
  if (possible) {
    addGlow(*this, {kRim, kRim, width() - 2 * kRim, height() - 2 * kRim});
  }
  return *this;
}

Button& Button::onTap(std::function<void(Button&)> callback) {
  MenuItem::onTap([this, callback = std::move(callback)](MenuItem& /*item*/) { callback(*this); });
  return *this;
}

Button& Button::onTap(std::function<void()> callback) {
  MenuItem::onTap([callback = std::move(callback)](MenuItem& /*item*/) { callback(); });
  return *this;
}

Button& Button::enabled(bool value) {
  MenuItem::enabled(value);
  return *this;
}

Button& addTouchCatcher(Node& parent) {
  return parent.add<Button>(windowSize()).at(windowCentre());
}

void lockForASecond(MenuItem& button) {
  // The button is disabled at once, and an action running on it enables it again after a second,
  // whatever its state was before the lock.
  button.enabled(false).run(sequence(delay(1), call(fEnableButton)));
}

void fEnableButton(Node& node) {
  // The action hands over a plain Node; one that is not a menu item is left alone.
  if (auto* item = dynamic_cast<MenuItem*>(&node)) {
    item->enabled(true);
  }
}

}  // namespace ui

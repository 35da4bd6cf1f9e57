#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/menu.h"

namespace ui {

// The game's button: one picture, tinted green while pressed. It needs no menu around it.
//
//   row.add<Button>("btn_normal.png").anchor(Anchor::BottomLeft).at(265, 6)
//       .caption(tr(Text::Build), 20).onTap(this, &Scene_Car::Callback_BuildCar);
class Button : public engine::Chained<Button, engine::MenuItem> {
 public:
  explicit Button(const std::string& frameName);
  // An area that takes taps and shows nothing.
  explicit Button(engine::Size area);

  // Makes an invisible button show a faint green while it is pressed.
  Button& showsPress();

  // A white caption, centred on the button or on the given point of it.
  Button& caption(std::string_view text, float fontSize);
  Button& caption(std::string_view text, float fontSize, engine::Vec2 centre);
  // The same, giving the label. A caption that is too wide for the button shrinks to fit.
  engine::Label& addCaption(std::string_view text, float fontSize, engine::Vec2 centre);

  // The glow of a button whose action is possible now.
  Button& glowsIf(bool possible);

  Button& onTap(std::function<void(Button&)> callback);
  Button& onTap(std::function<void()> callback);
  template <typename Owner>
  Button& onTap(Owner* owner, void (Owner::*callback)(Button&)) {
    return onTap([owner, callback](Button& button) { (owner->*callback)(button); });
  }
  template <typename Owner>
  Button& onTap(Owner* owner, void (Owner::*callback)()) {
    return onTap([owner, callback] { (owner->*callback)(); });
  }

  Button& enabled(bool value);
};

// Adds an invisible button over the whole window. Without a callback it only keeps taps from what lies
// beneath; buttons added after it lie on top.
Button& addTouchCatcher(engine::Node& parent);

// What a button that spends, buys or starts something does first.
void lockForASecond(engine::MenuItem& button);
void fEnableButton(engine::Node& node);

}  // namespace ui

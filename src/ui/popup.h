#pragma once

#include <functional>
#include <string_view>

#include "engine/label.h"
#include "engine/layer.h"
#include "ui/button.h"

namespace ui {

// A black veil over the screen that takes every tap its own buttons do not. Add it to the screen, which
// offers it the back key, and add its content to it.
class Popup : public engine::Chained<Popup, engine::Layer> {
 public:
  static constexpr float kVeil = 192;

  explicit Popup(float veilOpacity = kVeil);

  // Opens from a line across the middle.
  Popup& unfold();
  // Closes to that line and goes, running `whenFolded` as it goes. Its buttons are dead meanwhile.
  void foldAway(std::function<void()> whenFolded = [] {});

  // Unless told otherwise, the back key removes the popup without a sound and a tap does nothing.
  Popup& onBackKey(std::function<void()> handler);
  Popup& onTap(std::function<void()> handler);
  Popup& onTapOrBackKey(const std::function<void()>& handler);
  Popup& ignoreBackKey();
  void takeBackKey();

  // The cross that closes it; the back key then does the same.
  Button& addCloseButton(engine::Vec2 corner, const std::function<void()>& close);

 private:
  Button& catcher_;
  std::function<void()> backKeyHandler_;
};

// A reward shown in two stages. The first plays an animation and cannot be closed; its last step calls
// reveal() and adds the result, and from then on a tap or the back key closes the ceremony.
class Ceremony : public engine::Chained<Ceremony, Popup> {
 public:
  explicit Ceremony(float veilOpacity = engine::kOpaque);

  // Runs once the ceremony has been removed.
  Ceremony& onClosed(std::function<void()> handler);

  // The white flash and the line that asks for a tap, which it gives. It can be closed from now on.
  engine::Label& reveal();
  // The same with the line centred on `hintX`, for a ceremony laid out on the fixed 480-wide stage.
  engine::Label& reveal(float hintX);
  // The same without anything to see.
  void allowClosing() { mayClose_ = true; }
  [[nodiscard]] bool mayClose() const { return mayClose_; }
  // Does nothing during the first stage.
  void close();

 private:
  std::function<void()> closedHandler_;
  bool mayClose_ = false;
};

// The operator's introduction on the first visit to a facility. A tap or the back key closes it.
class Introduction : public Ceremony {
 public:
  explicit Introduction(std::string_view words);
};

}  // namespace ui

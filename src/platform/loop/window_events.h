#pragma once

#include "engine/application.h"
#include "platform/video/window.h"

union SDL_Event;

namespace platform {

// Turns what happens to the window into what a phone would tell the application. The left button or a
// finger is the touch; Escape or the mouse's back button is the back key; minimised is the background.
class WindowEvents {
 public:
  WindowEvents(engine::Application& application, const Window& window)
      : application_(application), window_(window) {}

  void handleWaiting();
  // Sleeps until the window is back or the application has quit.
  void waitForForeground();
  [[nodiscard]] bool isInBackground() const { return isInBackground_; }

 private:
  void handle(const SDL_Event& event);
  void handleButton(int button, bool isPressed, engine::Vec2 point);
  void handleWindowChange(int change);
  void setInBackground(bool value);
  void endTouch(engine::InputEvent::Kind how, engine::Vec2 point);
  void queue(engine::InputEvent::Kind kind, engine::Vec2 point = {});
  [[nodiscard]] engine::Vec2 pointUnder(engine::Vec2 pointer) const;

  engine::Application& application_;
  const Window& window_;
  bool isTouching_ = false;
  bool isInBackground_ = false;
};

}  // namespace platform

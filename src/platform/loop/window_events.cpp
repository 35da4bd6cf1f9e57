/*
 * Translates SDL's events into touches, back key releases and background changes for the
 * application. One loop drains the queue without blocking, the other sleeps while the window is
 * minimised; both feed the same handler and stop once the director has quit. Two flags carry the
 * state between events: a touch moves or ends only after it has begun, and the background is
 * reported only when it changes.
 */
#include "platform/loop/window_events.h"

#include <SDL_events.h>

namespace platform {
namespace {

using Kind = engine::InputEvent::Kind;

// A signal does not always end SDL's wait, so the wait ends by itself now and then.
constexpr int kBackgroundWaitMilliseconds = 250;

}  // namespace

void WindowEvents::handleWaiting() {
  SDL_Event event;
  // The quit is checked first, so that no event is taken from the queue and then dropped.
  while (!application_.director().hasQuit() && SDL_PollEvent(&event) != 0) {
    handle(event);
  }
}

void WindowEvents::waitForForeground() {
  SDL_Event event;
  while (isInBackground_ && !application_.director().hasQuit()) {
    // Zero means that the time ran out and event holds nothing to handle. The loop then looks at
    // the quit again.
    if (SDL_WaitEventTimeout(&event, kBackgroundWaitMilliseconds) != 0) {
      handle(event);
    }
  }
}

// SDL reports the first finger on a touch screen as the left button.
void WindowEvents::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN,
                   pointUnder({event.button.x, event.button.y}));
      break;
    case SDL_MOUSEMOTION:
      // Without a touch this is only the pointer passing over the window.
      if (isTouching_) {
        queue(Kind::TouchMoved, pointUnder({event.motion.x, event.motion.y}));
      }
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        queue(Kind::BackKeyReleased);
      }
      break;
    case SDL_WINDOWEVENT: handleWindowChange(event.window.event); break;
    case SDL_QUIT: application_.close(); break;
    default: break;
  }
}

void WindowEvents::handleButton(int button, bool isPressed, engine::Vec2 point) {
  // The black bars hide whatever waits outside the design area, so no touch begins there.
  const engine::Rect designArea({}, application_.director().designSize());
  if (button == SDL_BUTTON_LEFT && isPressed && designArea.contains(point)) {
    isTouching_ = true;
    queue(Kind::TouchBegan, point);
  } else if (button == SDL_BUTTON_LEFT && !isPressed) {
    // The point is not checked here: a touch that began inside the design area must end even if it
    // is released over the bars.
    endTouch(Kind::TouchEnded, point);
  } else if (button == SDL_BUTTON_X1 && !isPressed) {
    queue(Kind::BackKeyReleased);
  }
}

void WindowEvents::handleWindowChange(int change) {
  if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
    // The release may go to another window, so the touch ends now. A release that still arrives
    // finds no touch and queues nothing.
    endTouch(Kind::TouchCancelled, {});
  } else if (change == SDL_WINDOWEVENT_MINIMIZED) {
    // The touch is cancelled before the application hears of the background. If the focus was lost
    // first, this does nothing.
    endTouch(Kind::TouchCancelled, {});
    setInBackground(true);
  } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
             change == SDL_WINDOWEVENT_SHOWN) {
    setInBackground(false);
  }
}

void WindowEvents::setInBackground(bool value) {
  // One return to the screen can bring several of these events, and only the first may reach the
  // application.
  if (std::exchange(isInBackground_, value) == value) {
    return;
  }
  if (value) {
    application_.enterBackground();
  } else {
    application_.enterForeground();
  }
}

void WindowEvents::endTouch(Kind how, engine::Vec2 point) {
  if (std::exchange(isTouching_, false)) {
    queue(how, point);
  }
}

void WindowEvents::queue(Kind kind, engine::Vec2 point) {
  application_.director().queueInput({kind, point});
}

engine::Vec2 WindowEvents::pointUnder(engine::Vec2 pointer) const {
  // The pointer goes from window coordinates to a pixel, and from there to a point of the design.
  return application_.director().pointAtPixel(window_.pixelUnder(pointer));
}

}  // namespace platform

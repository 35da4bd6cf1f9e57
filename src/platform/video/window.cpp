#include "platform/video/window.h"

#include <algorithm>

#include <SDL.h>

#include "platform/surface.h"
#include "platform/video/sdl_error.h"

namespace platform {
namespace {

constexpr engine::PixelSize kShape{3, 5};
constexpr engine::PixelSize kSmallestWindow{120, 200};
constexpr engine::PixelSize kUnknownDisplay{1600, 900};
constexpr int kPercentOfDisplay = 90;

void chooseDriver(bool isOffscreen) {
  if (isOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A tool reads no events, so a signal must end it the usual way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL would fall back on a window that nobody can see. The environment still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
  }
}

engine::PixelSize freeDisplayArea() {
  SDL_Rect area{};
  return SDL_GetDisplayUsableBounds(0, &area) == 0 ? engine::PixelSize{area.w, area.h} : kUnknownDisplay;
}

void askFor(const engine::SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

SDL_Window* createWindow(const Window::Options& options) {
  if (options.format) {
    askFor(*options.format);
  }
  const engine::PixelSize size = options.size ? *options.size : windowSizeFor(freeDisplayArea());
  // Hidden for now: SDL may replace the window while it looks for a renderer, which would flicker.
  return orThrow(
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      "cannot open a window");
}

}  // namespace

engine::PixelSize windowSizeFor(engine::PixelSize display) {
  const int fitting = std::min(display.width / kShape.width, display.height / kShape.height);
  const int unit = std::max(fitting * kPercentOfDisplay / 100, kSmallestWindow.width / kShape.width);
  return {unit * kShape.width, unit * kShape.height};
}

Window::VideoSystem::VideoSystem(bool isOffscreen) {
  chooseDriver(isOffscreen);
  // An idle game is left running for hours, and is no reason to keep the screen lit or the compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
  }
  // Nothing is typed, and an input method would only keep keys from the game.
  SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : video_(options.isOffscreen),
      window_(createWindow(options), SDL_DestroyWindow),
      renderer_(*window_, options.isOffscreen ? SdlRenderer::Vsync::Off : SdlRenderer::Vsync::On) {
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
  SDL_ShowWindow(window_.get());
}

void Window::setIcon(engine::Image icon) {
  SDL_SetWindowIcon(window_.get(), surfaceOver(icon).get());
}

engine::Vec2 Window::pixelUnder(engine::Vec2 pointer) const {
  int width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  return pointer * (static_cast<float>(renderer_.frameSize().width) / static_cast<float>(std::max(width, 1)));
}

}  // namespace platform

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform.h"
#include "platform/video/sdl_renderer.h"

namespace platform {

// The largest 3:5 window that leaves some room around it on a display with this much free.
[[nodiscard]] engine::PixelSize windowSizeFor(engine::PixelSize display);

// The game's resizable window and the renderer that draws into it.
class Window {
 public:
  struct Options {
    std::string title;
    std::optional<engine::PixelSize> size;        // without one, the window fits the display
    bool isOffscreen = false;                     // needs no display, and is never seen
    std::optional<engine::SurfaceFormat> format;  // without one, whatever the driver prefers
  };

  // The video system, open for as long as this lives. Throws std::runtime_error, worded for the player, if
  // there is no display.
  struct VideoSystem {
    explicit VideoSystem(bool isOffscreen);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
  };

  // Throws std::runtime_error, worded for the player, if there is no display.
  explicit Window(const Options& options);

  void setIcon(engine::Image icon);

  [[nodiscard]] SdlRenderer& renderer() { return renderer_; }
  // The pixel of the frame under the pointer. On dense displays the two are counted differently.
  [[nodiscard]] engine::Vec2 pixelUnder(engine::Vec2 pointer) const;

 private:
  VideoSystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  SdlRenderer renderer_;
};

}  // namespace platform

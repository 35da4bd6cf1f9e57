#pragma once

#include "engine/application.h"
#include "platform/audio/mixer_audio.h"
#include "platform/files/package_folder.h"
#include "platform/files/picture_codec.h"
#include "platform/text/pango_typesetter.h"
#include "platform/video/window.h"

namespace platform {

// All that the engine needs to run in a window. It must outlive the application that it runs.
class Machine {
 public:
  // Throws std::runtime_error, worded for the player, if the package or the display is not there.
  explicit Machine(const Window::Options& window, PackageFolder package = {})
      : package_(std::move(package)), window_(window), audio_(package_) {}

  [[nodiscard]] engine::Platform platform(engine::HttpClient& http) {
    return {package_, images_, window_.renderer(), typesetter_, audio_, http};
  }

  // Gives the window that picture of the package as its icon.
  void setIcon(const std::string& name);

  // Launches the application and runs it until it quits. False if it refused to launch.
  [[nodiscard]] bool run(engine::Application& application);

  // Acts like the window's close button. Safe on any thread.
  static void requestClose();

 private:
  void showFrame(engine::Director& director);

  PackageFolder package_;
  PictureCodec images_;
  PangoTypesetter typesetter_;
  Window window_;
  MixerAudio audio_;
};

// Hands a page to the player's browser, and tells whether that worked.
bool openUrl(const std::string& url);

// Shows a message box, its text wrapped, and waits until it is closed. Does nothing without a display.
// A word too long for the box, such as a long path, and a text of too many lines keep only their start and
// their end there: log the whole text beside it. SIGTERM, SIGINT and SIGHUP end the game at once while the
// box waits, and the box with it.
void showMessage(const std::string& title, const std::string& text);

}  // namespace platform

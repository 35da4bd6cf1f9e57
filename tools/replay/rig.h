#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/game_application.h"
#include "platform/files/package_folder.h"
#include "platform/files/picture_codec.h"
#include "platform/text/pango_typesetter.h"
#include "platform/video/offscreen_renderer.h"
#include "replay/recording_audio.h"
#include "replay/recording_host.h"
#include "replay/scripted_server.h"

namespace replay {

inline constexpr int kFramesPerSecond = 60;

// The real game on a test bench: no display, no sound device, no network, and a clock that runs with the
// frames. The save and the equipment outlast each launch.
class Rig {
 public:
  // With no folder the save lives in memory.
  explicit Rig(const std::string& saveFolder = {});

  // These hold from the next start on.
  void setLanguage(int language) { language_ = language; }
  void setSeed(std::uint32_t seed) { seed_ = seed; }
  void setConfiguration(std::string json) { configuration_ = std::move(json); }
  [[nodiscard]] std::uint32_t seed() const { return seed_; }

  // In seconds of the Unix epoch.
  [[nodiscard]] std::int64_t now() const { return clockFrames_ / kFramesPerSecond; }
  void setClock(std::int64_t time) { clockFrames_ = time * kFramesPerSecond; }
  void moveClock(std::int64_t seconds) { clockFrames_ += seconds * kFramesPerSecond; }

  // Launches as a player does, or straight into a screen.
  void start(std::optional<ui::Screen> screen);
  void startAgain() { start(firstScreen_); }
  // Whatever was not committed is lost.
  void kill();
  void close();
  [[nodiscard]] bool isRunning() const { return game_.has_value(); }

  // The clock runs on also when the game does not.
  void runFrames(int count);
  void tap(engine::Vec2 point);
  void drag(engine::Vec2 from, engine::Vec2 to);
  // Queues the event and runs one frame.
  void input(engine::InputEvent::Kind kind, engine::Vec2 point = {});
  void saveShot(const std::string& path);

  // These throw Failure while the game is not running.
  [[nodiscard]] app::GameApplication& game();
  [[nodiscard]] engine::Director& director() { return game().director(); }
  [[nodiscard]] engine::Scene& scene();

  [[nodiscard]] engine::Platform equipment() {
    return {package_, images_, renderer_, typesetter_, audio_, server_};
  }
  [[nodiscard]] app::Services servicesOn(platform::SaveFile& saveFile);
  [[nodiscard]] platform::SaveFile& save() { return save_; }
  [[nodiscard]] platform::PackageFolder& package() { return package_; }
  [[nodiscard]] platform::OffscreenRenderer& renderer() { return renderer_; }
  [[nodiscard]] RecordingAudio& audio() { return audio_; }
  [[nodiscard]] RecordingHost& host() { return host_; }
  [[nodiscard]] ScriptedServer& server() { return server_; }

 private:
  platform::PackageFolder package_;
  platform::PictureCodec images_;
  platform::PangoTypesetter typesetter_;
  platform::OffscreenRenderer renderer_{{480, 800}};
  platform::SaveFile save_;
  RecordingAudio audio_{package_};
  RecordingHost host_{save_};
  ScriptedServer server_;

  int language_ = 1;
  std::uint32_t seed_ = 1;
  std::string configuration_;
  std::int64_t clockFrames_ = 0;
  std::optional<ui::Screen> firstScreen_;
  std::optional<app::GameApplication> game_;
};

}  // namespace replay

#pragma once

#include <memory>

#include "app/game_surroundings.h"
#include "app/services.h"
#include "bridge/connection.h"
#include "engine/application.h"

namespace ui {
enum class Screen;
}
namespace online {
class DecodingBudget;
}

namespace app {

// One run of the game, from a fresh record to its end. Every program plays through it: make one, call
// launch(), then runFrame() until the director has quit. Destroying it without close() is as good as a
// crash, and another can follow on the same services; there is never more than one at a time.
//
// The surroundings are a base so that they outlive the director and its scenes.
class GameApplication : private GameSurroundings, private bridge::Game, public engine::Application {
 public:
  explicit GameApplication(const Services& services);
  ~GameApplication() override;

  static constexpr engine::SurfaceFormat kSurfaceFormat{
      .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

  bool launch() override;
  // For tools: does the boot scene's loading without showing it, and opens the screen at once.
  void launchAt(ui::Screen screen);

  void runFrame() override;

  void enterBackground() override;
  void enterForeground() override;
  void close() override;

  using GameSurroundings::forceDraw;

 private:
  // Every stretch of the game's own work runs in here: after the queued callbacks, as one transaction.
  void advance(const std::function<void()>& work);
  void prepareScreens();

  void commitSave() override;
  void reloadSave() override;
  void loopMusic(std::string_view name) override;
  void stopMusic() override;

  platform::SaveFile& saveFile_;
  bridge::Connection connection_;
  // What the server's pictures may still cost the processor in this start.
  std::shared_ptr<online::DecodingBudget> decodingBudget_;
};

}  // namespace app

#pragma once

#include <functional>
#include <string_view>

#include "bridge/host.h"
#include "bridge/settings.h"

namespace bridge {

// What the bridge needs of the running game besides its record.
class Game {
 public:
  virtual ~Game() = default;

  // A host's cloud save reads and writes the save behind the game's back.
  virtual void commitSave() = 0;
  virtual void reloadSave() = 0;

  virtual void loopMusic(std::string_view name) = 0;
  virtual void stopMusic() = 0;
};

// Joins the game to its host for as long as it lives; there is at most one at a time. The thread that
// makes it is the engine's thread. Without one, requests take their defaults and callbacks wait.
class Connection {
 public:
  Connection(Host& host, Game& game, Settings settings);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Null while the game is not running. For the engine's thread only.
  [[nodiscard]] static Connection* current();

  [[nodiscard]] Host& host() const { return host_; }
  [[nodiscard]] Game& game() const { return game_; }
  [[nodiscard]] const Settings& settings() const { return settings_; }

 private:
  Host& host_;
  Game& game_;
  Settings settings_;
};

// Does the work at once on the engine's thread, and queues it on any other.
void onEngineThread(std::function<void()> work);

// Queues the work whatever the thread.
void queueCallback(std::function<void()> work);

// Does the work that was queued before this call, in order. For the engine's thread, between frames.
void applyQueuedCallbacks();

}  // namespace bridge

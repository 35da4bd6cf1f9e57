#pragma once

#include <string>

namespace bridge {

// What the program around the game decides at launch.
struct Settings {
  // Scheme and host of the configuration and support server, such as "https://example.com". While it is
  // empty nothing goes on the network.
  std::string server;
  std::string credential;  // a secret: never log it, nor a request that holds it
  std::string gameId;
  std::string privacyPage;

  // The JSON text that stands in for the server's configuration while there is no server.
  std::string localConfiguration;

  // Where downloaded pictures are kept. While it is empty they stay in memory.
  std::string cacheFolder;
};

// The settings of the running game.
[[nodiscard]] const Settings& settings();

}  // namespace bridge

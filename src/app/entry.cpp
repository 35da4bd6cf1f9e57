/*
 * Brings up what the game runs on and plays it to its end. A caller opens the save first and hands
 * it to play(), which fills in the configuration, opens the machine and runs the game; trouble
 * reaches the player through tellPlayer().
 */
#include "app/entry.h"

#include <stdexcept>
#include <utility>

#include <syslog.h>

#include "app/game_application.h"
#include "platform/machine.h"
#include "platform/net/curl_client.h"
#include "util/log.h"

namespace app {
namespace {

constexpr const char* kTitle = "Zombie Ostrel";
constexpr const char* kIcon = "icon.png";
constexpr const char* kPackagedConfiguration = "configuration.json";

}  // namespace

void tellPlayer(const std::string& message) {
  util::logLine(message);
  // A line of the log begins as it may; a sentence in a box begins with a capital.
  std::string sentence = message;
  // Only the letters a to z are raised, and front() may not be called on an empty string.
  if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z') {
    sentence.front() = static_cast<char>(sentence.front() - 'a' + 'A');
  }
  platform::showMessage(kTitle, sentence);
}

platform::SaveFile openSave(const std::string& folder) {
  return {folder, tellPlayer};
}

void play(platform::PackageFolder package, platform::SaveFile& save, bridge::Host& host,
          bridge::Settings settings) {
  ::syslog(LOG_DEBUG, "%s is starting", kTitle);
  // Has to happen before the package is moved into the machine below. A missing file leaves the
  // configuration empty.
  if (settings.localConfiguration.empty()) {
    settings.localConfiguration = package.read(kPackagedConfiguration).value_or("");
  }
  platform::Machine machine({.title = kTitle, .format = GameApplication::kSurfaceFormat}, std::move(package));
  machine.setIcon(kIcon);
  platform::CurlClient http;
  // Declared last and so destroyed first, while the machine and the HTTP client it uses still
  // exist.
  GameApplication game(
      {.platform = machine.platform(http), .save = save, .host = host, .settings = std::move(settings)});
  if (!machine.run(game)) {
    throw std::runtime_error("the game could not be launched");
  }
}

}  // namespace app

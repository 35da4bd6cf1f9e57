#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>

#include "bridge/host.h"
#include "bridge/settings.h"
#include "engine/platform.h"
#include "platform/save/save_file.h"

namespace app {

// Everything that the game is handed at launch. What is referred to must outlive the application.
struct Services {
  engine::Platform platform;
  platform::SaveFile& save;
  bridge::Host& host;
  bridge::Settings settings;

  // The device clock, in seconds of the Unix epoch. Days follow the time zone of the process.
  std::function<std::int64_t()> clock = [] { return std::time(nullptr); };

  // Both random sources start from this, at launch and at each reseeding. Without it, from the clock.
  std::optional<std::uint32_t> seed;
};

}  // namespace app

#pragma once

#include <string>

#include "bridge/host.h"
#include "bridge/settings.h"
#include "platform/files/package_folder.h"
#include "platform/save/save_file.h"

namespace app {

// Tells the player of trouble, or of why the game cannot start: one line on the standard error stream, and
// the same sentence in a message box that waits until it is closed, where there is a display to show it on.
void tellPlayer(const std::string& message);

// Opens the player's save. Trouble that the game survives is logged and shown in a message box; for any
// other it throws std::runtime_error, worded for the player.
[[nodiscard]] platform::SaveFile openSave(const std::string& folder);

// The entry function: opens a window and plays in it, on the calling thread, until the game ends. Throws
// std::runtime_error, worded for the player, if it cannot start.
void play(platform::PackageFolder package, platform::SaveFile& save, bridge::Host& host,
          bridge::Settings settings);

}  // namespace app

#pragma once

#include <string>
#include <variant>

#include "bridge/settings.h"
#include "text/language.h"

namespace desktop {

// What the player asked for, on the command line and in the environment.
struct Options {
  std::string saveFolder;
  GameLanguage language = GameLanguage::English;
  bool sandboxStore = false;
  bridge::Settings settings;
};

struct ExitCode {
  int value;
};

// Where downloaded pictures are kept between starts: apart from the save, which may be copied elsewhere
// or backed up, since they can be downloaded again. None without a home folder: the pictures then stay in
// memory only.
[[nodiscard]] std::string cacheFolder();

// Gives an exit code when there is nothing to play: it has then printed the help, the version or the error.
[[nodiscard]] std::variant<Options, ExitCode> readCommandLine(int argc, const char* const* argv);

}  // namespace desktop

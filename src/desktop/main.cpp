#include <cstdlib>
#include <exception>

#include "app/entry.h"
#include "desktop/command_line.h"
#include "desktop/desktop_host.h"
#include "platform/machine.h"
#include "util/log.h"

namespace {

void play(const desktop::Options& options) {
  const platform::PackageFolder package;
  platform::SaveFile save = app::openSave(options.saveFolder);
  desktop::DesktopHost host(
      save,
      {.language = options.language, .sandboxStore = options.sandboxStore, .openLink = platform::openUrl});
  host.introduce();
  app::play(package, save, host, options.settings);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto request = desktop::readCommandLine(argc, argv);
    if (const auto* const exit = std::get_if<desktop::ExitCode>(&request)) {
      return exit->value;
    }
    play(std::get<desktop::Options>(request));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    util::logLine(error.what());
    return EXIT_FAILURE;
  }
}

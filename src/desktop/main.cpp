#include <cstdlib>
#include <exception>

#include <malloc.h>

#include "app/entry.h"
#include "desktop/command_line.h"
#include "desktop/desktop_host.h"
#include "desktop/installation.h"
#include "platform/machine.h"

namespace {

// A decoded page is several megabytes and lives only until it is a texture. With the threshold fixed,
// such blocks always go back to the system when freed; left to adapt, the allocator would keep them.
constexpr int kLargeBlockBytes = 1 << 20;

void play(const desktop::Options& options) {
  const platform::PackageFolder package;
  desktop::keepApart(options.saveFolder,
                     {.program = platform::runningProgram(), .package = package.folder()});
  platform::SaveFile save = app::openSave(options.saveFolder);
  desktop::DesktopHost host(
      save,
      {.language = options.language, .sandboxStore = options.sandboxStore, .openLink = platform::openUrl});
  host.introduce();
  app::play(package, save, host, options.settings);
}

}  // namespace

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  try {
    const auto request = desktop::readCommandLine(argc, argv);
    if (const auto* const exit = std::get_if<desktop::ExitCode>(&request)) {
      return exit->value;
    }
    play(std::get<desktop::Options>(request));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Started from the desktop, the game has no terminal to show the line in.
    app::tellPlayer(error.what());
    return EXIT_FAILURE;
  }
}

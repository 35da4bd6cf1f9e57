/*
 * Parses the command line, runs one job (list, export, preview or the full bake) and prints its
 * report. Report lines go to standard output and faults to standard error, and a single fault
 * makes the exit code a failure.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/art/baker.h"

namespace {

int print(const bake::Report& report) {
  for (const std::string& line : report.lines) {
    fmt::print("{}\n", line);
  }
  for (const std::string& fault : report.faults) {
    fmt::print(stderr, "{}\n", fault);
  }
  return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(int argc, char** argv) {
  std::string sources = OSTREL_ART_DIR;
  std::string package = OSTREL_PACKAGE_DIR;
  std::string work = OSTREL_BUILD_DIR;
  std::string cache;
  std::string stem;
  std::string match;
  bool list = false;
  std::string exported;
  std::string png;

  CLI::App app("Bakes the picture sources into the game's package.");
  app.add_option("--sources", sources, "Folder of the sources")->check(CLI::ExistingDirectory);
  app.add_option("--package", package, "Folder of the package");
  app.add_option("--work", work, "Folder for the contact sheets and the baker's own notes");
  app.add_option("--cache", cache, "Folder of the cache, which bakes may share")
      ->envname("OSTREL_BAKE_CACHE");
  auto* const preview = app.add_option("--preview", stem, "Only write the contact sheets of this source");
  app.add_option("--match", match, "Preview only the names that hold this text, enlarged")->needs(preview);
  app.add_flag("--list", list, "Only list the pictures")->excludes(preview);
  auto* const exporting =
      app.add_option("--export", exported, "Only write this picture of the package as a PNG")
          ->excludes(preview);
  app.add_option("--to", png, "The PNG file that --export writes")->needs(exporting);
  // On a bad option or a call for help, this macro prints the message and returns from the
  // function, so no job starts.
  CLI11_PARSE(app, argc, argv);

  // The paths are joined after parsing, so the contact sheets and the default cache follow a
  // changed --work folder.
  const bake::Folders folders{sources, package, work + "/contact",
                              cache.empty() ? work + "/bake/cache" : cache, work + "/bake"};
  if (list) {
    return print(bake::listPictures(folders));
  }
  if (!exported.empty()) {
    return print(bake::exportPicture(folders, exported, png));
  }
  // Taking the stem lets a path stand for the source: "art/icons.svg" previews "icons".
  return print(stem.empty() ? bake::bakePackage(folders)
                            : bake::preview(folders, std::filesystem::path(stem).stem(), match));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    // An exception that escapes a job is reported like a fault, on standard error and with a
    // failing exit code.
    return print({.faults = {error.what()}});
  }
}

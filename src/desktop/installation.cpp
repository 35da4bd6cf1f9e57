/*
 * Compares the save folder with the game's program and package as resolved paths, so that links,
 * dots and relative names cannot hide an overlap. The check only reads the file system and throws
 * on an overlap.
 */
#include "desktop/installation.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Absolute, with links and dots resolved as far as the path exists, and no slash at the end.
fs::path resolved(const std::string& path) {
  std::error_code error;
  fs::path full = fs::weakly_canonical(fs::absolute(path), error);
  if (error) {
    full = fs::absolute(path).lexically_normal();
  }
  // A path such as "/games/ostrel/" ends in an empty name, which would spoil the comparison by
  // parts; its parent is "/games/ostrel".
  return full.has_filename() ? full : full.parent_path();
}

// Compares whole path parts, so "/a/bc" is not within "/a/b". Equal paths count as within each
// other.
bool isWithin(const fs::path& inner, const fs::path& outer) {
  return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

}  // namespace

void keepApart(const std::string& saveFolder, const Installation& game) {
  const fs::path save = resolved(saveFolder);
  const fs::path program = resolved(game.program);
  const fs::path package = resolved(game.package);
  if (isWithin(save, package) || isWithin(package, save) || isWithin(program, save)) {
    throw std::runtime_error(fmt::format(
        "the save folder {} must lie apart from the game's own files, {} and {}: install the game "
        "elsewhere, or name another save folder with --save-dir",
        save.string(), program.string(), package.string()));
  }
}

}  // namespace desktop

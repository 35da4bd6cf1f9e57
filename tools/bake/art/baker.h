#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Folders {
  std::filesystem::path sources;
  std::filesystem::path package;
  std::filesystem::path contactSheets;
  std::filesystem::path cache;
  std::filesystem::path manifests;
};

/// What a run has to tell. It failed if there are faults, each of which starts with its file and line.
struct Report {
  std::vector<std::string> lines;
  std::vector<std::string> faults;
};

/// Brings the package's pictures and the contact sheets up to date. What is sound is baked in spite of
/// faults.
[[nodiscard]] Report bakePackage(const Folders& folders);

/// Writes the contact sheets of one source and reports their paths. With `match`, they show only the
/// pictures whose name holds it, and small ones enlarged.
[[nodiscard]] Report preview(const Folders& folders, const std::string& stem, const std::string& match);

/// Writes a picture of the package as a PNG, for those outside the game that want one.
[[nodiscard]] Report exportPicture(const Folders& folders, const std::string& name,
                                   const std::filesystem::path& png);

/// Reports every name with its size, sheet and source.
[[nodiscard]] Report listPictures(const Folders& folders);

}  // namespace bake

#pragma once

#include <set>
#include <string>

#include "engine/platform.h"

namespace platform {

// The package as a folder on the disk.
class PackageFolder : public engine::Package {
 public:
  // The folder ../share/games/ostrel, seen from the running program.
  PackageFolder();
  // Both throw std::runtime_error, worded for the player, if the folder is not there.
  explicit PackageFolder(std::string folder);

  [[nodiscard]] std::vector<std::string> list() const override;
  [[nodiscard]] engine::PackagedFile open(const std::string& name) const override;
  void reportMissing(const std::string& name) override;
  void reportDamaged(const std::string& file) override;

  [[nodiscard]] const std::string& folder() const { return folder_; }
  [[nodiscard]] bool holds(const std::string& name) const;
  // All that was reported missing so far.
  [[nodiscard]] const std::set<std::string>& missing() const { return missing_; }
  // All the files reported damaged so far.
  [[nodiscard]] const std::set<std::string>& damaged() const { return damaged_; }

 private:
  std::string folder_;
  std::set<std::string> missing_;
  std::set<std::string> damaged_;
};

// The file of the running program, which finds its package from where it stands.
[[nodiscard]] std::string runningProgram();

}  // namespace platform

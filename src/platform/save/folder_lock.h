#pragma once

#include <string>

namespace platform {

// Keeps every other copy of the game out of a folder. The system lets go of it however the process ends.
class FolderLock {
 public:
  // Creates the folder if need be. Throws std::runtime_error, worded for the player.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace platform

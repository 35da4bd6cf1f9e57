/*
 * Holds an advisory lock on the save folder for as long as the object lives. The constructor
 * creates and opens the folder, then asks for the lock without waiting, so a second holder fails
 * at once. Closing the descriptor in the destructor releases the lock.
 */
#include "platform/save/folder_lock.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

int openFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                            "cannot open the save folder " + folder);
  }
  return descriptor;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : descriptor_(openFolder(folder)) {
  // Any other failure is a file system without locks, where playing unguarded beats not playing.
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(descriptor_);
    // No destructor runs for a constructor that throws, hence the close by hand.
    throw std::runtime_error("the game is already running on the save in " + folder);
  }
}

FolderLock::~FolderLock() {
  ::close(descriptor_);
}

}  // namespace platform

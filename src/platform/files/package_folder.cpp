#include "platform/files/package_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "util/log.h"
#include "util/posix_file.h"

namespace platform {
namespace {

using engine::PackagedFile;

namespace fs = std::filesystem;

// Beside the program as a game of the system keeps it, and so never in the player's save folder,
// share/ostrel. The build folder has the same shape (OSTREL_PACKAGE_DIR).
std::string folderBesideProgram() {
  return fs::path(runningProgram()).parent_path().parent_path() / "share" / "games" / "ostrel";
}

bool staysInside(const fs::path& name) {
  return name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

// Failures that say nothing of the file, only of the moment: asking again later may read it.
bool passes(int error) {
  return error == EMFILE || error == ENFILE || error == ENOMEM || error == EINTR || error == EAGAIN ||
         error == ENOBUFS;
}

// Far beyond the largest file that the baker makes, a tune of about 1.5 MB, so that a damaged package
// cannot fill the memory with one file.
constexpr std::size_t kMostPackagedBytes = std::size_t{64} << 20U;

// A pipe or a device put in the package's folder gives nothing rather than making the reading wait.
PackagedFile readWhole(const fs::path& path) {
  util::WholeFile whole = util::readRegularFile(path, kMostPackagedBytes);
  return {.bytes = std::move(whole.bytes), .mayComeLater = passes(whole.error)};
}

}  // namespace

std::string runningProgram() {
  return fs::read_symlink("/proc/self/exe");
}

PackageFolder::PackageFolder() : PackageFolder(folderBesideProgram()) {}

PackageFolder::PackageFolder(std::string folder) : folder_(std::move(folder)) {
  std::error_code error;
  if (!fs::is_directory(folder_, error)) {
    throw std::runtime_error("the game's pictures and sounds are not in " + folder_);
  }
}

std::vector<std::string> PackageFolder::list() const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    if (entry.is_regular_file(error)) {
      names.push_back(entry.path().filename());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool PackageFolder::holds(const std::string& name) const {
  std::error_code error;
  return staysInside(name) && fs::is_regular_file(fs::path(folder_) / name, error);
}

engine::PackagedFile PackageFolder::open(const std::string& name) const {
  if (!staysInside(name)) {
    return {};
  }
  return readWhole(fs::path(folder_) / name);
}

void PackageFolder::reportMissing(const std::string& name) {
  if (missing_.insert(name).second) {
    util::logLine("the package lacks " + name);
  }
}

void PackageFolder::reportDamaged(const std::string& file) {
  if (damaged_.insert(file).second) {
    util::logLine("the package's file " + file + " is damaged");
  }
}

}  // namespace platform

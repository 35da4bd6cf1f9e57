#include "platform/files/package_folder.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/log.h"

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

PackagedFile failure() {
  return {.mayComeLater = passes(errno)};
}

// An open file, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(const fs::path& path) : value_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (value_ >= 0) {
      ::close(value_);
    }
  }
  [[nodiscard]] int value() const { return value_; }

 private:
  int value_;
};

PackagedFile readWhole(const Descriptor& file) {
  struct stat status {};
  if (::fstat(file.value(), &status) != 0) {
    return failure();
  }
  if (!S_ISREG(status.st_mode)) {
    return {};
  }
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t got = ::read(file.value(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno != EINTR) {
      return failure();
    }
    if (got == 0) {
      return {};  // shorter than it said: changed while read
    }
    done += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
  }
  return {.bytes = std::move(bytes)};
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
  const Descriptor file(fs::path(folder_) / name);
  return file.value() >= 0 ? readWhole(file) : failure();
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

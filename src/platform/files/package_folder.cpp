#include "platform/files/package_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "util/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string folderBesideProgram() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "ostrel";
}

bool staysInside(const fs::path& name) {
  return name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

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

std::optional<std::string> PackageFolder::read(const std::string& name) const {
  if (!holds(name)) {
    return std::nullopt;
  }
  std::ifstream file(fs::path(folder_) / name, std::ios::binary | std::ios::ate);
  std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
  if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) {
    return std::nullopt;
  }
  return bytes;
}

void PackageFolder::reportMissing(const std::string& name) {
  if (missing_.insert(name).second) {
    util::logLine("the package lacks " + name);
  }
}

}  // namespace platform

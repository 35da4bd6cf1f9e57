#include "online/banner_cache.h"

#include <filesystem>
#include <functional>
#include <set>
#include <system_error>

#include "online/files.h"

namespace online {
namespace {

namespace fs = std::filesystem;

using Names = std::set<std::string, std::less<>>;

bool isOurs(const std::string& name) {
  return cacheNameOf(name) == name || isUnfinishedFile(name);
}

// The size of a named regular file within the bound.
std::optional<std::uintmax_t> sizeToKeep(const fs::directory_entry& entry, const Names& named,
                                         const CacheBounds& bounds) {
  std::error_code error;
  const bool isRegular = fs::is_regular_file(entry.symlink_status(error));
  const std::uintmax_t size = isRegular ? entry.file_size(error) : 0;
  if (error || !isRegular || size > bounds.eachFile || !named.contains(entry.path().filename().string())) {
    return std::nullopt;
  }
  return size;
}

// Removes the files of ours that are not to be kept, and gives the others. A folder is never the game's.
CachedFiles filesToKeep(const std::string& folder, const Names& named, const CacheBounds& bounds) {
  CachedFiles found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!isOurs(name) || fs::is_directory(entry.symlink_status(error))) {
      continue;
    }
    if (const auto size = sizeToKeep(entry, named, bounds)) {
      found.emplace(name, *size);
    } else {
      fs::remove(entry.path(), error);
    }
  }
  return found;
}

}  // namespace

std::optional<std::string> cacheNameOf(std::string_view url) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-";
  const std::string_view name = url.substr(url.rfind('/') + 1);  // the whole address when it has no slash
  const bool isPicture = name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
  if (!isPicture || name.starts_with('.') || name.find_first_not_of(kPlain) != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(name);
}

CachedFiles keepOnly(const std::string& folder, const std::vector<std::string>& names,
                     const CacheBounds& bounds) {
  CachedFiles found = filesToKeep(folder, Names(names.begin(), names.end()), bounds);
  CachedFiles kept;
  std::uintmax_t total = 0;
  for (const std::string& name : names) {
    const auto file = found.find(name);
    if (file == found.end()) {
      continue;
    }
    if (total + file->second <= bounds.total) {
      total += file->second;
      kept.insert(*file);
    } else {
      std::error_code ignored;
      fs::remove(folder + '/' + name, ignored);
    }
    found.erase(file);
  }
  return kept;
}

}  // namespace online

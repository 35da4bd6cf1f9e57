/*
 * Reads and writes whole files for the baker and decides which results need producing again. Cache
 * looks a result up by its key and runs the producer on a miss, while OutputFolder compares keys
 * with those that the last run left in its manifest. An OutputFolder is built first, then takes
 * its provide calls, perhaps from several threads, and ends with finish, which reads now_ without
 * the lock and so must wait until they are over.
 */
#include "bake/art/files.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <fmt/format.h>
#include <glib.h>

#include "bake/art/error.h"

namespace bake {
namespace {

/// Raise this when the same recipe starts to give other bytes, so that old cache entries are passed over.
constexpr int kCacheVersion = 1;

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  constexpr int kMode = 0666;
  std::filesystem::create_directories(path.parent_path());
  if (g_file_set_contents_full(path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()),
                               static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT |
                                                                  G_FILE_SET_CONTENTS_ONLY_EXISTING),
                               kMode, nullptr) == FALSE) {
    throw Error(fmt::format("cannot write {}", path.string()));
  }
}

std::string fingerprint(std::string_view recipe) {
  const std::unique_ptr<char, decltype(&g_free)> digest(
      g_compute_checksum_for_string(G_CHECKSUM_SHA1, recipe.data(), static_cast<gssize>(recipe.size())),
      g_free);
  return fmt::format("{}-{}", digest.get(), kCacheVersion);
}

std::string Cache::fetch(const std::string& key, const Producer& produce) const {
  // An empty entry counts as a miss, so a producer that returns nothing runs again at the next
  // fetch.
  if (auto bytes = readFile(folder_ / key); bytes && !bytes->empty()) {
    return std::move(*bytes);
  }
  std::string bytes = produce();
  writeFile(folder_ / key, bytes);
  return bytes;
}

OutputFolder::OutputFolder(std::filesystem::path folder, std::filesystem::path manifest)
    : folder_(std::move(folder)), manifest_(std::move(manifest)) {
  // Keys and names are read back word by word, so neither may contain white space. A missing
  // manifest leaves before_ empty.
  std::ifstream lines(manifest_);
  for (std::string key, name; lines >> key >> name;) {
    before_[name] = key;
  }
  // A bake that is cut short leaves files that the manifest no longer describes: it keeps only their names.
  std::string names;
  for (const auto& [name, key] : before_) {
    names += fmt::format("unknown {}\n", name);
  }
  writeFile(manifest_, names);
}

void OutputFolder::provide(const std::string& name, const std::string& key, const Producer& produce) {
  const auto known = before_.find(name);
  // The key "unknown" matches no fingerprint, so such a file is produced again. before_ does not
  // change after the constructor and needs no lock, and producers run outside the lock so that
  // threads can work side by side.
  if (known == before_.end() || known->second != key || !std::filesystem::exists(folder_ / name)) {
    writeFile(folder_ / name, produce());
  }
  const std::lock_guard lock(mutex_);
  now_[name] = key;
}

void OutputFolder::finish() {
  for (const auto& [name, key] : before_) {
    if (!now_.contains(name)) {
      std::filesystem::remove(folder_ / name);
    }
  }
  std::string lines;
  for (const auto& [name, key] : now_) {
    lines += fmt::format("{} {}\n", key, name);
  }
  writeFile(manifest_, lines);
}

}  // namespace bake

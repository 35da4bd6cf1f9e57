#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/save/folder_lock.h"
#include "platform/save/sqlite.h"

namespace platform {

// Typed values under text keys, in one SQLite file. Reads and writes work on a copy in memory; a commit
// puts all changes on the disk together or not at all, and they outlast a crash or a power cut.
class SaveFile {
 public:
  // The order of the types is part of the file format.
  using Value = std::variant<bool, std::int32_t, std::int64_t, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  // Tells the player of trouble that the game carries on from.
  using Notify = std::function<void(const std::string& message)>;

  static constexpr const char* kFileName = "save.sqlite";

  // An empty save that lives in memory alone.
  SaveFile();

  // Opens or creates the save in a folder. A damaged file is moved aside and a new one begun. Throws
  // std::runtime_error, worded for the player, if the save is in use, unreadable or from a newer version.
  SaveFile(const std::string& folder, Notify notify);

  // A key that holds nothing, or a value of another type, gives the fallback.
  template <typename T>
  [[nodiscard]] T get(std::string_view key, T fallback) const {
    const auto entry = entries_.find(key);
    const T* const value = entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value == nullptr ? fallback : *value;
  }

  void set(std::string_view key, Value value);

  // Writes what has changed. After a failure, which is reported once, the changes wait for the next commit.
  void commit();

  // Forgets what was not committed and reads the file again.
  void reload();

  // What the next launch would find.
  [[nodiscard]] Entries committed() const;

 private:
  void open(const std::string& path);
  void writeChanges();

  std::optional<FolderLock> lock_;
  std::optional<sqlite::Database> database_;
  Notify notify_;
  Entries entries_;
  std::set<std::string> changed_;
  bool isFailing_ = false;
};

}  // namespace platform

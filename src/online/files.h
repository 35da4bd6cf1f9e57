#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

#include "util/posix_file.h"

// A folder where the game keeps files of its own, which anyone may have put other files in, or made a link
// of: it is opened once without following a link, and every file in it is reached from it alone.
namespace online {

// Which file a name leads to: the same while nobody replaced or changed it.
struct FileIdentity {
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  bool operator==(const FileIdentity&) const = default;
};

struct FileRead {
  FileIdentity identity;
  std::string bytes;
};

class OwnFolder {
 public:
  // The folder at that path, made (0700) with the folders above it when it is missing. Nothing when it is a
  // link, no folder, or another user's. The folders above it are the player's, and may be links.
  [[nodiscard]] static std::optional<OwnFolder> open(const std::string& path);

  // What lies under that name, when it is a regular file.
  [[nodiscard]] std::optional<FileIdentity> regularFile(const std::string& name) const;
  // Whether anything at all lies under that name, or nothing could be looked at.
  [[nodiscard]] bool isTaken(const std::string& name) const;
  // The regular file of at most `mostBytes` under that name. A link, a device, a pipe, a folder or a larger
  // file gives nothing, and nothing that is opened can make the reading wait.
  [[nodiscard]] std::optional<FileRead> readRegular(const std::string& name, std::size_t mostBytes) const;
  // The regular file under that name, opened for reading and writing, when the user who runs the game owns
  // it.
  [[nodiscard]] util::Descriptor openOwnFile(const std::string& name) const;
  // A new file (0600) under a name that was free.
  [[nodiscard]] util::Descriptor createNew(const std::string& name) const;
  // Removes the file under that name only while it is still the one expected.
  bool removeIf(const std::string& name, const FileIdentity& expected) const;
  // Gives a file another name, which must be free: nothing that lies there is replaced.
  [[nodiscard]] bool rename(const std::string& from, const std::string& to) const;

  // Held while the folder's files are changed, by every program that shares it.
  class Lock {
   public:
    explicit Lock(int folder) : folder_(folder) {}
    ~Lock();
    Lock(Lock&& other) noexcept : folder_(std::exchange(other.folder_, -1)) {}
    Lock& operator=(Lock&&) = delete;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    int folder_;
  };
  // Waits a short while at most for the others to let go, and not at all once asked to stop.
  [[nodiscard]] std::optional<Lock> lock(const std::stop_token& stop) const;

 private:
  explicit OwnFolder(util::Descriptor folder) : folder_(std::move(folder)) {}

  util::Descriptor folder_;
};

// Whether a file is one that the game began to write beside the name it will take once whole.
[[nodiscard]] bool isUnfinishedFile(std::string_view name);
// A new such name for a file that will be `name`, one of many that differ in their last characters.
[[nodiscard]] std::string unfinishedNameFor(const std::string& name);

}  // namespace online

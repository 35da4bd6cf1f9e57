#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

#include "util/posix_file.h"

// A folder where the game keeps files of its own, which anyone may have put other files in, or made a link
// of: it is opened once without following a link, and every file in it is reached from it alone.
namespace online {

// Which file a name leads to: the same while nobody replaced or changed it. The time of the last change
// is the system's own, which every change, a rename or a new date included, sets to the present: nobody
// can set it to a time that it had before. A change within one tick of the file system's clock after
// the identity was taken may keep it, where the system does not count that tick finer.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t changed = 0;  // nanoseconds since 1970
  bool operator==(const FileIdentity&) const = default;
};

struct FileRead {
  FileIdentity identity;
  std::string bytes;
};

// What lies under a name that only the game gives: nothing, a regular file of the user's within the
// bound, or something else, which stays as it is.
struct OwnRead {
  bool isFree = false;
  std::optional<FileRead> file;
};

// Each step of the folder's use that a test may watch: a change about to be made on the disk (a file
// made, written, flushed, renamed or removed), a try for the lock, and a pause before the next try.
enum class FolderStep : std::uint8_t { Change, LockTry, Pause };
using FolderWatch = std::function<void(FolderStep)>;

class OwnFolder {
 public:
  // Another program changes the folder for some milliseconds at most; waiting longer would hold the game
  // up. The waiting is spent in pauses of this length between the tries.
  static constexpr std::chrono::milliseconds kLongestLockWait{500};
  static constexpr std::chrono::milliseconds kLockPause{5};

  // The folder at that path, made (0700) with the folders above it when it is missing. Nothing when it is
  // a link, no folder, another user's, or one that the group or others may write to. The folders above
  // it are the player's, and may be links.
  [[nodiscard]] static std::optional<OwnFolder> open(const std::string& path, FolderWatch watch = {});

  // What lies under that name, when it is a regular file.
  [[nodiscard]] std::optional<FileIdentity> regularFile(const std::string& name) const;
  // Whether anything at all lies under that name, or nothing could be looked at.
  [[nodiscard]] bool isTaken(const std::string& name) const;
  // The regular file of at most `mostBytes` under that name. A link, a device, a pipe, a folder or a larger
  // file gives nothing, and nothing that is opened can make the reading wait. Where a file is expected, any
  // other gives nothing too, and not a byte of it is read.
  [[nodiscard]] std::optional<FileRead> readRegular(const std::string& name, std::size_t mostBytes,
                                                    const std::optional<FileIdentity>& expected = {}) const;
  // As readRegular, of a file that the user who runs the game owns.
  [[nodiscard]] OwnRead readOwn(const std::string& name, std::size_t mostBytes) const;

  // A new empty file (0600) under a name that was free.
  [[nodiscard]] util::Descriptor createNew(const std::string& name) const;
  // A new file under a name that was free, which holds those bytes, still open; nothing, and no file,
  // when any step failed.
  [[nodiscard]] util::Descriptor writeNew(const std::string& name, std::string_view bytes) const;
  // Gives the open file, which lies under `from`, the name `to`, which must be free, and tells what it
  // then is. Where it cannot, the file goes.
  [[nodiscard]] std::optional<FileIdentity> place(const util::Descriptor& file, const std::string& from,
                                                  const std::string& to) const;
  // Puts those bytes under the name at once, in place of what lay there: they are written whole and
  // flushed to the disk under `unfinished` first, so that a game killed on the way leaves either the old
  // file or the new one.
  [[nodiscard]] std::optional<FileIdentity> replace(const std::string& name, const std::string& unfinished,
                                                    std::string_view bytes) const;
  // Removes the file under that name only while it is still the one expected.
  bool removeIf(const std::string& name, const FileIdentity& expected) const;
  // Removes the regular file of the user's under that name while it holds at most `mostBytes`.
  bool removeOwn(const std::string& name, std::uintmax_t mostBytes) const;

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
  // Waits kLongestLockWait at most for the others to let go, and neither tries nor waits again once asked
  // to stop.
  [[nodiscard]] std::optional<Lock> lock(const std::stop_token& stop) const;

 private:
  OwnFolder(util::Descriptor folder, FolderWatch watch)
      : folder_(std::move(folder)), watch_(std::move(watch)) {}

  [[nodiscard]] OwnRead readFile(const std::string& name, std::size_t mostBytes, bool isUsersOnly,
                                 const std::optional<FileIdentity>& expected = {}) const;
  void removeMade(const std::string& name, const util::Descriptor& file) const;
  void note(FolderStep step) const;
  [[nodiscard]] std::optional<FileIdentity> move(const util::Descriptor& file, const std::string& from,
                                                 const std::string& to, unsigned flags) const;

  util::Descriptor folder_;
  FolderWatch watch_;
};

// Whether a file is one that the game began to write beside the name it will take once whole.
[[nodiscard]] bool isUnfinishedFile(std::string_view name);
// The one such name for a file that will be `name`, that the number marks.
[[nodiscard]] std::string unfinishedNameFor(const std::string& name, std::uint64_t mark);

}  // namespace online

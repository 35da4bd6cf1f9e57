#pragma once

// Files that the player, or anyone, may have put where the game keeps its pictures.

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_folder.h"

// Under the names of pictures: a gigabyte that takes no disk, links to a device and to a file of the
// player's, a pipe and a folder.
class PlantedFiles {
 public:
  explicit PlantedFiles(const TempFolder& folder) : folder_(folder) {
    namespace fs = std::filesystem;
    outside.write("precious", "kept");
    folder.write("huge.png", "");
    fs::resize_file(folder.file("huge.png"), kHuge);
    fs::create_symlink("/dev/zero", folder.file("zero.png"));
    fs::create_symlink(outside.file("precious"), folder.file("link.png"));
    EXPECT_EQ(::mkfifo(folder.file("pipe.png").c_str(), 0600), 0);
    fs::create_directory(folder.file("folder.png"));
  }

  static std::vector<std::string> names() {
    return {"huge.png", "zero.png", "link.png", "pipe.png", "folder.png"};
  }

  // Each is still what it was, and nothing was written through the link.
  void expectUntouched() const {
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::symlink_status(folder_.file("huge.png")).type(), fs::file_type::regular);
    EXPECT_EQ(fs::file_size(folder_.file("huge.png")), kHuge);
    EXPECT_EQ(fs::read_symlink(folder_.file("zero.png")), "/dev/zero");
    EXPECT_EQ(fs::read_symlink(folder_.file("link.png")), outside.file("precious"));
    EXPECT_EQ(fs::symlink_status(folder_.file("pipe.png")).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_empty(folder_.file("folder.png")));
    EXPECT_EQ(outside.read("precious"), "kept");
  }

  TempFolder outside;

 private:
  static constexpr std::uintmax_t kHuge = std::uintmax_t{1} << 30U;
  const TempFolder& folder_;
};

// The player's own pictures and papers, by name, some under names that a server may use too.
inline const std::map<std::string, std::string>& playersFiles() {
  static const std::map<std::string, std::string> files{
      {"holiday.png", "the player's holiday"}, {"photo.jpg", std::string(100'000, 'p')},
      {"scan.jpeg", "a scanned letter"},       {"plain.png", "not the server's plain picture"},
      {"notes.txt", "not a picture at all"},   {".unfinished-draft.png.abc123", "a file of the player's"},
      {".ostrel-cache.png", "a near name"}};
  return files;
}

inline void putPlayersFiles(const TempFolder& folder) {
  for (const auto& [name, bytes] : playersFiles()) {
    folder.write(name, bytes);
  }
}

// Every one of the player's files holds what it held, byte for byte.
inline void expectPlayersFilesAsTheyWere(const TempFolder& folder) {
  for (const auto& [name, bytes] : playersFiles()) {
    EXPECT_EQ(std::filesystem::symlink_status(folder.file(name)).type(), std::filesystem::file_type::regular)
        << name;
    EXPECT_EQ(folder.read(name), bytes) << name;
  }
}

// That many empty files of the names that a game of old took for its own, made quickly.
inline void plantEmptyFiles(const TempFolder& folder, int count) {
  const int descriptor = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  for (int each = 0; each < count; ++each) {
    const std::string name = (each % 2 == 0 ? "planted" : ".unfinished-") + std::to_string(each) + ".png";
    const int file = ::openat(descriptor, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0) << name;
    ::close(file);
  }
  ::close(descriptor);
}

// Gives the file to another user, which only root may do: false where this user may not, or where that
// user has no number in this machine's user namespace, as in some containers. The tests may
// run as nobody, whose chown to his own number succeeds and gives nothing away, so the file then goes to
// the number below.
inline bool giveToAnotherUser(const std::string& path) {
  constexpr ::uid_t kNobody = 65534;
  const ::uid_t other = ::geteuid() == kNobody ? kNobody - 1 : kNobody;
  if (::chown(path.c_str(), other, static_cast<::gid_t>(-1)) == 0) {
    return true;
  }
  EXPECT_TRUE(errno == EPERM || errno == EINVAL) << path << ": " << std::strerror(errno);
  return false;
}

inline std::int64_t changedAt(const std::string& path) {
  struct ::stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return std::int64_t{status.st_ctim.tv_sec} * 1'000'000'000 + status.st_ctim.tv_nsec;
}

// Waits until the file system's clock has gone past the last change of that file, as it has by the time
// a player can do anything to it. Within the same tick of a clock that the system counts coarsely, a
// change may keep the file's time of change: that is the bound of what a file's identity can tell.
inline void waitForTheFileSystemClock(const std::string& path) {
  const TempFolder probe;
  const std::int64_t changed = changedAt(path);
  for (int each = 0; each < 2000 && changedAt(probe.path()) <= changed; ++each) {
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
    std::filesystem::permissions(probe.path(), std::filesystem::perms::owner_all);
  }
  ASSERT_GT(changedAt(probe.path()), changed) << "the file system's clock stood still for two seconds";
}

// Each way that a file of the player's can come to lie under the name of a picture that the game kept,
// with the player's bytes in it: the game's file removed and a new one written; written over in place,
// as cp does; another file renamed into its place; written over and dated back to the game's own times.
struct PlayersWay {
  const char* name;
  std::function<void(const TempFolder& folder, const std::string& name, const std::string& bytes)> put;
  bool keepsTheInode = false;
};

inline void PrintTo(const PlayersWay& way, std::ostream* out) {
  *out << way.name;
}

inline const std::vector<PlayersWay>& playersWays() {
  namespace fs = std::filesystem;
  static const std::vector<PlayersWay> ways{
      {"WrittenAnew",
       [](const TempFolder& folder, const std::string& name, const std::string& bytes) {
         fs::remove(folder.file(name));
         folder.write(name, bytes);
       }},
      {"WrittenOver",
       [](const TempFolder& folder, const std::string& name, const std::string& bytes) {
         folder.write(name, bytes);
       },
       true},
      {"RenamedIntoPlace",
       [](const TempFolder& folder, const std::string& name, const std::string& bytes) {
         folder.write(name + ".part", bytes);
         fs::rename(folder.file(name + ".part"), folder.file(name));
       }},
      {"DatedBack",
       [](const TempFolder& folder, const std::string& name, const std::string& bytes) {
         struct ::stat before {};
         ASSERT_EQ(::stat(folder.file(name).c_str(), &before), 0);
         folder.write(name, bytes);
         const std::array<struct ::timespec, 2> times{before.st_atim, before.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, folder.file(name).c_str(), times.data(), 0), 0);
       },
       true},
  };
  return ways;
}

#include "online/files.h"

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace online {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinished = ".unfinished-";
constexpr int kLockTries = static_cast<int>(OwnFolder::kLongestLockWait / OwnFolder::kLockPause);

FileIdentity identityOf(const struct ::stat& status) {
  constexpr std::int64_t kNanoseconds = 1'000'000'000;
  return {.device = status.st_dev,
          .inode = status.st_ino,
          .size = static_cast<std::uint64_t>(status.st_size),
          .changed = std::int64_t{status.st_ctim.tv_sec} * kNanoseconds + status.st_ctim.tv_nsec};
}

std::optional<FileIdentity> identityOf(const util::Descriptor& file) {
  struct ::stat status {};
  return ::fstat(file.get(), &status) == 0 ? std::optional(identityOf(status)) : std::nullopt;
}

// A pause that a stop ends at once.
void pauseUnlessStopped(std::chrono::milliseconds span, const std::stop_token& stop) {
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock held(mutex);
  woken.wait_for(held, stop, span, [] { return false; });
}

// The folder above, followed wherever it leads, and made when missing.
util::Descriptor openParent(const fs::path& parent) {
  std::error_code ignored;
  fs::create_directories(parent, ignored);
  return util::Descriptor(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// The last folder of the path, made when missing but never followed when it is a link.
util::Descriptor openLast(const util::Descriptor& parent, const std::string& name) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  util::Descriptor folder(::openat(parent.get(), name.c_str(), kFlags));
  if (!folder.isOpen() && errno == ENOENT && ::mkdirat(parent.get(), name.c_str(), 0700) == 0) {
    folder = util::Descriptor(::openat(parent.get(), name.c_str(), kFlags));
  }
  return folder;
}

bool isOwnedByUs(const struct ::stat& status) {
  return status.st_uid == ::geteuid();
}

// As ssh takes its own folder: the user's alone to change, so that nobody else can put a file in it.
bool isFitFolder(const util::Descriptor& folder) {
  struct ::stat status {};
  return ::fstat(folder.get(), &status) == 0 && S_ISDIR(status.st_mode) && isOwnedByUs(status) &&
         (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

std::optional<OwnFolder> OwnFolder::open(const std::string& path, FolderWatch watch) {
  fs::path folder = fs::path(path).lexically_normal();
  if (!folder.has_filename()) {
    folder = folder.parent_path();  // a path that ends in a slash
  }
  const std::string name = folder.filename().string();
  if (name.empty() || name == "." || name == "..") {
    return std::nullopt;
  }
  const util::Descriptor parent = openParent(folder.has_parent_path() ? folder.parent_path() : ".");
  util::Descriptor own = parent.isOpen() ? openLast(parent, name) : util::Descriptor();
  if (!own.isOpen() || !isFitFolder(own)) {
    return std::nullopt;
  }
  return OwnFolder(std::move(own), std::move(watch));
}

std::optional<FileIdentity> OwnFolder::regularFile(const std::string& name) const {
  struct ::stat status {};
  if (::fstatat(folder_.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return identityOf(status);
}

bool OwnFolder::isTaken(const std::string& name) const {
  struct ::stat status {};
  return ::fstatat(folder_.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

std::optional<FileRead> OwnFolder::readRegular(const std::string& name, std::size_t mostBytes,
                                               const std::optional<FileIdentity>& expected) const {
  OwnRead read = readFile(name, mostBytes, false, expected);
  return std::move(read.file);
}

OwnRead OwnFolder::readOwn(const std::string& name, std::size_t mostBytes) const {
  return readFile(name, mostBytes, true);
}

// The file is the same after the reading as before it, so that its bytes are those of its identity.
OwnRead OwnFolder::readFile(const std::string& name, std::size_t mostBytes, bool isUsersOnly,
                            const std::optional<FileIdentity>& expected) const {
  const util::Descriptor file(
      ::openat(folder_.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct ::stat status {};
  if (!file.isOpen() || ::fstat(file.get(), &status) != 0) {
    return {.isFree = !file.isOpen() && errno == ENOENT};
  }
  const FileIdentity identity = identityOf(status);
  if ((isUsersOnly && !isOwnedByUs(status)) || (expected && identity != *expected)) {
    return {};
  }
  util::WholeFile whole = util::readWhole(file, mostBytes);
  if (!whole.bytes || identityOf(file) != identity) {
    return {};
  }
  return {.file = FileRead{.identity = identity, .bytes = std::move(*whole.bytes)}};
}

util::Descriptor OwnFolder::createNew(const std::string& name) const {
  constexpr int kFlags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  note(FolderStep::Change);
  return util::Descriptor(::openat(folder_.get(), name.c_str(), kFlags, 0600));
}

util::Descriptor OwnFolder::writeNew(const std::string& name, std::string_view bytes) const {
  util::Descriptor file = createNew(name);
  if (!file.isOpen()) {
    return util::Descriptor();
  }
  note(FolderStep::Change);
  if (!util::writeAll(file, bytes)) {
    removeMade(name, file);
    return util::Descriptor();
  }
  return file;
}

std::optional<FileIdentity> OwnFolder::place(const util::Descriptor& file, const std::string& from,
                                             const std::string& to) const {
  auto identity = move(file, from, to, RENAME_NOREPLACE);
  if (!identity) {
    removeMade(from, file);
  }
  return identity;
}

// Flushed before the rename, so that not even a power cut leaves the name to a file cut short. The folder
// is not flushed after it: a rename lost so brings back the file before, which the caller must take as
// it would any file that it did not write last.
std::optional<FileIdentity> OwnFolder::replace(const std::string& name, const std::string& unfinished,
                                               std::string_view bytes) const {
  const util::Descriptor file = writeNew(unfinished, bytes);
  if (!file.isOpen()) {
    return std::nullopt;
  }
  note(FolderStep::Change);
  const auto identity = ::fsync(file.get()) == 0 ? move(file, unfinished, name, 0) : std::nullopt;
  if (!identity) {
    removeMade(unfinished, file);
  }
  return identity;
}

// The identity is taken after the rename, which sets the time of the file's last change.
std::optional<FileIdentity> OwnFolder::move(const util::Descriptor& file, const std::string& from,
                                            const std::string& to, unsigned flags) const {
  note(FolderStep::Change);
  if (::renameat2(folder_.get(), from.c_str(), folder_.get(), to.c_str(), flags) != 0) {
    return std::nullopt;
  }
  return identityOf(file);
}

bool OwnFolder::removeIf(const std::string& name, const FileIdentity& expected) const {
  if (regularFile(name) != expected) {
    return false;
  }
  note(FolderStep::Change);
  return ::unlinkat(folder_.get(), name.c_str(), 0) == 0;
}

bool OwnFolder::removeOwn(const std::string& name, std::uintmax_t mostBytes) const {
  struct ::stat status {};
  if (::fstatat(folder_.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
      !isOwnedByUs(status) || static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
    return false;
  }
  note(FolderStep::Change);
  return ::unlinkat(folder_.get(), name.c_str(), 0) == 0;
}

// The file that this game made under that name, while it still lies there.
void OwnFolder::removeMade(const std::string& name, const util::Descriptor& file) const {
  if (const auto identity = file.isOpen() ? identityOf(file) : std::nullopt) {
    removeIf(name, *identity);
  }
}

void OwnFolder::note(FolderStep step) const {
  if (watch_) {
    watch_(step);
  }
}

OwnFolder::Lock::~Lock() {
  if (folder_ >= 0) {
    ::flock(folder_, LOCK_UN);
  }
}

std::optional<OwnFolder::Lock> OwnFolder::lock(const std::stop_token& stop) const {
  for (int tries = 0; tries < kLockTries && !stop.stop_requested(); ++tries) {
    note(FolderStep::LockTry);
    if (::flock(folder_.get(), LOCK_EX | LOCK_NB) == 0) {
      return Lock(folder_.get());
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      return std::nullopt;
    }
    if (tries + 1 < kLockTries && !stop.stop_requested()) {
      note(FolderStep::Pause);
      pauseUnlessStopped(kLockPause, stop);
    }
  }
  return std::nullopt;
}

bool isUnfinishedFile(std::string_view name) {
  return name.starts_with(kUnfinished);
}

std::string unfinishedNameFor(const std::string& name, std::uint64_t mark) {
  return std::string(kUnfinished) + name + '.' + std::to_string(mark);
}

}  // namespace online

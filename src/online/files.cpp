#include "online/files.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace online {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinished = ".unfinished-";
// Another program changes the folder for some milliseconds at most; waiting longer would hold the game up.
constexpr std::chrono::milliseconds kLongestWait{500};
constexpr std::chrono::milliseconds kLockRetry{5};

FileIdentity identityOf(const struct ::stat& status) {
  return {.inode = status.st_ino, .size = static_cast<std::uint64_t>(status.st_size)};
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

bool isOwnedByUs(const util::Descriptor& file, bool (*isKind)(mode_t)) {
  struct ::stat status {};
  return ::fstat(file.get(), &status) == 0 && isKind(status.st_mode) && status.st_uid == ::geteuid();
}

bool isFolder(mode_t mode) {
  return S_ISDIR(mode);
}

bool isRegular(mode_t mode) {
  return S_ISREG(mode);
}

}  // namespace

std::optional<OwnFolder> OwnFolder::open(const std::string& path) {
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
  if (!own.isOpen() || !isOwnedByUs(own, isFolder)) {
    return std::nullopt;
  }
  return OwnFolder(std::move(own));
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

std::optional<FileRead> OwnFolder::readRegular(const std::string& name, std::size_t mostBytes) const {
  const util::Descriptor file(
      ::openat(folder_.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct ::stat status {};
  if (!file.isOpen() || ::fstat(file.get(), &status) != 0) {
    return std::nullopt;
  }
  util::WholeFile whole = util::readWhole(file, mostBytes);
  if (!whole.bytes) {
    return std::nullopt;
  }
  return FileRead{.identity = identityOf(status), .bytes = std::move(*whole.bytes)};
}

util::Descriptor OwnFolder::openOwnFile(const std::string& name) const {
  util::Descriptor file(::openat(folder_.get(), name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  return file.isOpen() && isOwnedByUs(file, isRegular) ? std::move(file) : util::Descriptor();
}

util::Descriptor OwnFolder::createNew(const std::string& name) const {
  constexpr int kFlags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  return util::Descriptor(::openat(folder_.get(), name.c_str(), kFlags, 0600));
}

bool OwnFolder::removeIf(const std::string& name, const FileIdentity& expected) const {
  return regularFile(name) == expected && ::unlinkat(folder_.get(), name.c_str(), 0) == 0;
}

bool OwnFolder::rename(const std::string& from, const std::string& to) const {
  return ::renameat2(folder_.get(), from.c_str(), folder_.get(), to.c_str(), RENAME_NOREPLACE) == 0;
}

OwnFolder::Lock::~Lock() {
  if (folder_ >= 0) {
    ::flock(folder_, LOCK_UN);
  }
}

std::optional<OwnFolder::Lock> OwnFolder::lock(const std::stop_token& stop) const {
  const auto end = std::chrono::steady_clock::now() + kLongestWait;
  while (!stop.stop_requested() && std::chrono::steady_clock::now() < end) {
    if (::flock(folder_.get(), LOCK_EX | LOCK_NB) == 0) {
      return Lock(folder_.get());
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(kLockRetry);
  }
  return std::nullopt;
}

bool isUnfinishedFile(std::string_view name) {
  return name.starts_with(kUnfinished);
}

std::string unfinishedNameFor(const std::string& name) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
  constexpr int kRandomLetters = 6;
  std::string unfinished = std::string(kUnfinished) + name + '.';
  for (int each = 0; each < kRandomLetters; ++each) {
    unfinished += kLetters[letter(random)];
  }
  return unfinished;
}

}  // namespace online

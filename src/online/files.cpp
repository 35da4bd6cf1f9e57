#include "online/files.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace online {
namespace {

constexpr std::string_view kUnfinished = ".unfinished-";

// An open file of the system, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() { static_cast<void>(close()); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  [[nodiscard]] int get() const { return descriptor_; }
  [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }
  // Whether all that was written reached the file.
  [[nodiscard]] bool close() { return !isOpen() || ::close(std::exchange(descriptor_, -1)) == 0; }

 private:
  int descriptor_;
};

// The file's bytes, when it holds as many as it was measured to: one byte more is asked for, so that a
// file that grew while it was read is refused rather than cut.
std::optional<std::string> readMeasured(const Descriptor& file, std::size_t measured) {
  std::string bytes(measured + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ::ssize_t count = ::read(file.get(), bytes.data() + got, bytes.size() - got);
    if (count == 0) {
      break;
    }
    if (count < 0 && errno != EINTR) {
      return std::nullopt;
    }
    got += count < 0 ? 0 : static_cast<std::size_t>(count);
  }
  if (got != measured) {
    return std::nullopt;
  }
  bytes.resize(got);
  return bytes;
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ::ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) {
      return false;
    }
    bytes.remove_prefix(count < 0 ? 0 : static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace

std::optional<std::string> readRegularFile(const std::string& path, std::size_t mostBytes) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct ::stat status {};
  if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
    return std::nullopt;
  }
  return readMeasured(file, static_cast<std::size_t>(status.st_size));
}

bool replaceFile(const std::string& folder, const std::string& name, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  std::string unfinished = folder + '/' + std::string(kUnfinished) + name + ".XXXXXX";
  Descriptor file(::mkostemp(unfinished.data(), O_CLOEXEC));  // a new file, never one that was there
  if (!file.isOpen()) {
    return false;
  }
  if (writeAll(file, bytes) && file.close() &&
      ::rename(unfinished.c_str(), (folder + '/' + name).c_str()) == 0) {
    return true;
  }
  ::unlink(unfinished.c_str());
  return false;
}

bool isUnfinishedFile(std::string_view name) {
  return name.starts_with(kUnfinished);
}

}  // namespace online

/*
 * Reads whole files and writes bytes through descriptors that close themselves. Kind and size are
 * checked on the open descriptor, not on the path, so they belong to the very file that is then
 * read.
 */
#include "util/posix_file.h"

#include <cerrno>
#include <cstdint>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace util {
namespace {

// To be called straight after the call that failed, before another can change errno.
WholeFile failed() {
  return {.error = errno, .refusal = Refusal::Failed};
}

// As many bytes as the file measured, or nothing when it holds fewer or more.
WholeFile readMeasured(const Descriptor& file, std::size_t measured) {
  std::string bytes(measured + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    // pread() names its own offset, so the descriptor's position is neither used nor moved. A call
    // broken off by a signal adds nothing and is repeated.
    const ::ssize_t count =
        ::pread(file.get(), bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (count == 0) {
      break;
    }
    if (count < 0 && errno != EINTR) {
      return failed();
    }
    got += count < 0 ? 0 : static_cast<std::size_t>(count);
  }
  // For a file measured at 10 bytes, 11 are asked for: 9 mean that it shrank, 11 that it grew.
  if (got != measured) {
    return {.refusal = Refusal::Changed};
  }
  bytes.resize(got);
  return {.bytes = std::move(bytes)};
}

}  // namespace

Descriptor::Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  // Without this test, moving a descriptor to itself would close it.
  if (this != &other) {
    static_cast<void>(close());
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

bool Descriptor::close() {
  // The number is given up before closing, so a failed close is not repeated on a number that may
  // have passed to another file. Closing again returns true.
  return !isOpen() || ::close(std::exchange(descriptor_, -1)) == 0;
}

WholeFile readWhole(const Descriptor& file, std::size_t mostBytes) {
  struct ::stat status {};
  if (::fstat(file.get(), &status) != 0) {
    return failed();
  }
  if (!S_ISREG(status.st_mode)) {
    return {.refusal = Refusal::NotRegular};
  }
  if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
    return {.refusal = Refusal::TooLarge};
  }
  return readMeasured(file, static_cast<std::size_t>(status.st_size));
}

WholeFile readRegularFile(const std::string& path, std::size_t mostBytes) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  return file.isOpen() ? readWhole(file, mostBytes) : failed();
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ::ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
    // A write may take only part of the bytes, and the loop goes on with the rest. A count of 0
    // ends it, since it would otherwise never get further.
    if (count == 0 || (count < 0 && errno != EINTR)) {
      return false;
    }
    bytes.remove_prefix(count < 0 ? 0 : static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace util

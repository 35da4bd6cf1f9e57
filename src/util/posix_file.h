#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Files of the system, reached through their descriptors.
namespace util {

// An open file of the system, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  ~Descriptor() { static_cast<void>(close()); }
  Descriptor(Descriptor&& other) noexcept;
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  [[nodiscard]] int get() const { return descriptor_; }
  [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }
  // Whether all that was written reached the file.
  [[nodiscard]] bool close();

 private:
  int descriptor_;
};

// Why reading a whole file gave no bytes.
enum class Refusal { None, Failed, NotRegular, TooLarge, Changed };

// What reading a whole file gave: its bytes, or else why not, with the errno of the call that failed,
// which is 0 when no call did.
struct WholeFile {
  std::optional<std::string> bytes;
  int error = 0;
  Refusal refusal = Refusal::None;
};

// The bytes of the open regular file, read from its start, when it holds at most `mostBytes`. One byte
// more than it measured is asked for, so that a file that grew while it was read is refused, not cut.
[[nodiscard]] WholeFile readWhole(const Descriptor& file, std::size_t mostBytes);

// The same for a file named by a path that someone else chose. It is opened without waiting, so that a
// pipe or a device gives nothing at once rather than a start that hangs or a read that never ends.
[[nodiscard]] WholeFile readRegularFile(const std::string& path, std::size_t mostBytes);

// Whether all the bytes were written.
[[nodiscard]] bool writeAll(const Descriptor& file, std::string_view bytes);

}  // namespace util

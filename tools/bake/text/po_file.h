#pragma once

#include <map>
#include <string>

namespace bake {

/// One entry of a PO file.
struct Message {
  std::string name;     ///< The first line of the "#." comment: what the code calls the slot.
  std::string english;  ///< msgid
  std::string text;     ///< msgstr
  bool isFormat = false;
  bool isFuzzy = false;
};

/// The entries of one language by slot number, which a PO file holds as msgctxt.
using Messages = std::map<int, Message>;

/// Throws `std::runtime_error` for a file that is unreadable or malformed.
[[nodiscard]] Messages readPoFile(const std::string& path);

}  // namespace bake

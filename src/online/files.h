#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Files that anyone may have put where the game keeps what it downloads: read only when they are what
// they seem, and written so that nothing planted under their names is followed.
namespace online {

// The bytes of a regular file of at most `mostBytes`. A link, a device, a pipe, a folder or a larger file
// gives nothing, and nothing that is opened can make the reading wait.
[[nodiscard]] std::optional<std::string> readRegularFile(const std::string& path, std::size_t mostBytes);

// Puts the bytes under that plain name in the folder, which it creates if need be. They are written whole to
// a new file beside it, which is then renamed over the name: a reader finds the old file or the new one, and
// a link planted under the name is replaced, never written through.
[[nodiscard]] bool replaceFile(const std::string& folder, const std::string& name, std::string_view bytes);

// Whether a file is what replaceFile leaves when the game ends while it writes.
[[nodiscard]] bool isUnfinishedFile(std::string_view name);

}  // namespace online

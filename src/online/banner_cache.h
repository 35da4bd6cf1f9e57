#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folder where banner pictures are kept between starts, as files named after their addresses.
namespace online {

// The last segment of the address, if that is the plain name of a PNG or JPEG file. The server chooses
// it and the file lies in a folder of the player's, so a picture with any other name stays in memory.
[[nodiscard]] std::optional<std::string> cacheNameOf(std::string_view url);

// The kept pictures' sizes in bytes, by name.
using CachedFiles = std::map<std::string, std::uintmax_t>;

struct CacheBounds {
  std::uintmax_t eachFile = 0;
  std::uintmax_t total = 0;
};

// Keeps the pictures of those names that are regular files within the bounds, taken in the names' order
// while they fit; removes every other picture and unfinished file, and leaves what is not the game's.
CachedFiles keepOnly(const std::string& folder, const std::vector<std::string>& names,
                     const CacheBounds& bounds);

}  // namespace online

#pragma once

// How the package stores what the game asks for by name. A picture such as "main_bg.png" is stored packed,
// as "main_bg.png.pixels"; anything else, and a sheet's page, which its plist names as stored, under the
// name asked for. Whatever opens a packaged file finds it through here, so the rule lives in one place.

#include <string>
#include <string_view>
#include <vector>

namespace packing {

// Ends the name of a file of packed pixels.
inline constexpr std::string_view kPackedSuffix = ".pixels";

// The name that a picture asked for by that name is packed under.
[[nodiscard]] inline std::string packedName(std::string_view name) {
  return name.ends_with(kPackedSuffix) ? std::string(name) : std::string(name).append(kPackedSuffix);
}

// The name that the game asks for a stored file by.
[[nodiscard]] inline std::string_view askedName(std::string_view stored) {
  return stored.ends_with(kPackedSuffix) ? stored.substr(0, stored.size() - kPackedSuffix.size()) : stored;
}

// The files that may hold what is asked for by that name, in the order to try them.
[[nodiscard]] inline std::vector<std::string> storedNames(std::string_view name) {
  if (name.ends_with(kPackedSuffix)) {
    return {std::string(name)};
  }
  return {packedName(name), std::string(name)};
}

// The first of those files that `holds` says is there, or nothing.
template <typename Holds>
[[nodiscard]] std::string storedName(std::string_view name, const Holds& holds) {
  for (std::string& stored : storedNames(name)) {
    if (holds(stored)) {
      return std::move(stored);
    }
  }
  return {};
}

}  // namespace packing

#pragma once

#include <set>
#include <string>
#include <vector>

namespace assets {

// The names of pictures, sheets and sounds that stand in the game's code as quoted text.
struct SourceNames {
  // Whole names, such as "btn(84x64).png".
  std::set<std::string> fixed;
  // Names with a part filled in while playing, such as "car_{:03}.png" or "_shadow.png", which the
  // functions that build them must cover.
  std::set<std::string> patterns;
  // Animations whose frames the code counts out itself, as frameNames("e_{:03}.png", 1, 29) does.
  std::vector<std::vector<std::string>> animations;
};

[[nodiscard]] SourceNames scanSources(const std::string& folder);

// Whether a name is one that the pattern can give.
[[nodiscard]] bool fits(const std::string& name, const std::string& pattern);

}  // namespace assets

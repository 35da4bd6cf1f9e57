#pragma once

// What is on the running screen.

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace replay {

class Rig;

struct ShownText {
  std::string text;
  engine::Rect box;
};

// The labels that are not hidden and touch the window: from the top, then from the left.
[[nodiscard]] std::vector<ShownText> shownTexts(Rig& rig);
// The boxes of those with exactly this text.
[[nodiscard]] std::vector<engine::Rect> boxesOf(Rig& rig, std::string_view text);
[[nodiscard]] std::vector<engine::Rect> shownButtons(Rig& rig);

[[nodiscard]] std::string sceneName(Rig& rig);
// The screen and its texts, for a message.
[[nodiscard]] std::string describeScreen(Rig& rig);

}  // namespace replay

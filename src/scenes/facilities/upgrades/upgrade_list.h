#pragma once

#include <functional>
#include <string>

#include "model/rules/upgrades.h"
#include "ui/button.h"
#include "ui/scroll_list.h"

namespace facilities {

// How far below the window's top the lists of the vehicle bay and the workshop begin.
inline constexpr float kListDepth = 362;

struct UpgradeCallbacks {
  std::function<void(ui::Button&)> onPlan;
  std::function<void(ui::Button&)> onBuild;
};

// The icon of a piece of equipment at a level.
[[nodiscard]] std::string upgradeIcon(rules::Equipment equipment, int level);

// The ten levels of a piece of equipment, below the list's header. The next level's row has the button that
// buys its plan or builds it, which glows if that is possible at this moment.
void addUpgradeRows(ui::ScrollList& list, rules::Equipment equipment, const UpgradeCallbacks& callbacks);

// How far such a list scrolls.
[[nodiscard]] float upgradeListMaxY();
// Where in it a new player is shown the button of level 2.
[[nodiscard]] engine::Vec2 firstUpgradeButton();
// Makes the list's tutorial pointer throb, to say that the same place wants another tap.
void nudgePointer(ui::ScrollList& list);

}  // namespace facilities

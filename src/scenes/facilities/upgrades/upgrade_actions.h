#pragma once

#include <functional>

#include "model/rules/upgrades.h"
#include "ui/button.h"

// What the two buttons of an upgrade list do, with their lock, their sounds and their refusals.
namespace facilities {

// Tells whether the plan was bought. If not, the small money shop has opened.
[[nodiscard]] bool tryToBuyPlan(engine::Node& screen, ui::Button& button, rules::Equipment equipment);

// Builds the next level of its materials or, if they are short, offers to build it for cubes. `onBuilt` runs
// once the level has been raised in either way.
void tryToBuild(engine::Node& screen, ui::Button& button, rules::Equipment equipment,
                std::function<void()> onBuilt);

}  // namespace facilities

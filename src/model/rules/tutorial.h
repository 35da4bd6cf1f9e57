#pragma once

#include "model/game_data.h"

namespace rules {

// Sets and saves the flag. True the first time, which is when its step or message is to be shown.
bool markShown(GameData& data, Tutorial step);

// In a facility's chain of steps: the step before this one is done and this one is not.
[[nodiscard]] bool isNextStep(const GameData& data, Tutorial step);
// Marks the step if it is the next one, and says whether it was.
bool completeStep(GameData& data, Tutorial step);

}  // namespace rules

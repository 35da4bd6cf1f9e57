#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"

// Each floor's super zombie can be researched up to kTopLevel, a level at a time, for catches of it and
// money; every level adds to the super DNA that a catch of it yields.
namespace rules {

enum class ResearchRefusal { TopLevel, TooFewCatches, TooLittleMoney };

// What the next level takes, or null at the top level.
[[nodiscard]] const t_research_step* nextResearchStep(const GameData& data, int boss);

// Catches are asked for before money, so one who lacks both hears of the catches.
[[nodiscard]] std::optional<ResearchRefusal> checkResearch(const GameData& data, int boss);
// Raises the level and pays for it in catches and money, all saved at once.
[[nodiscard]] std::optional<ResearchRefusal> research(GameData& data, int boss);

// What one catch yields at the super zombie's present level. A hyper boss is never researched.
[[nodiscard]] std::int64_t superDnaPerCatch(const t_superzombie& boss);

}  // namespace rules

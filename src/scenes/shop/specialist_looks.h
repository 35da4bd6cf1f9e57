#pragma once

#include <string>

#include "engine/geometry.h"
#include "model/game_data.h"

// How the list and the ceremonies present a specialist.
namespace shop {

[[nodiscard]] std::string iconOf(const t_specialist& specialist);
// The normal grade has no colour of its own, and takes the given one.
[[nodiscard]] engine::Color gradeColor(SpecialistGrade grade, engine::Color normal);
// "[ Rare ]"; empty for the normal grade.
[[nodiscard]] std::string gradeBadge(SpecialistGrade grade);
// The effect at a level, with its sign and unit: "+45%", "+60" or "-3min".
[[nodiscard]] std::string effectText(Specialist who, int level);

}  // namespace shop

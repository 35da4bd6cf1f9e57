/*
 * Turns a specialist's grade, index and level into the picture name, colour and words that the
 * list and the ceremonies show, without keeping any state.
 */
#include "scenes/shop/specialist_looks.h"

#include <fmt/core.h>

#include "text/text.h"
#include "ui/colors.h"

namespace shop {

// The index counts from 0 and the pictures from 01: grade number 1 with index 4 gives
// "icon_sl_105.png".
std::string iconOf(const t_specialist& specialist) {
  return fmt::format("icon_sl_{}{:02}.png", static_cast<int>(specialist.grade), specialist.indexInGrade + 1);
}

engine::Color gradeColor(SpecialistGrade grade, engine::Color normal) {
  switch (grade) {
    case SPEL_GRADE_HIGH: return ui::Colors::Orange;
    case SPEL_GRADE_RARE: return ui::Colors::Magenta;
    default: return normal;
  }
}

std::string gradeBadge(SpecialistGrade grade) {
  if (grade == SPEL_GRADE_NORMAL) {
    return {};
  }
  return fmt::format("[ {} ]", tr(grade == SPEL_GRADE_RARE ? Text::Rare : Text::Premium));
}

std::string effectText(Specialist who, int level) {
  // Rounding happens only in the output: 0.75 per level at level 3 is 2.25 and shows as 2.
  const float effect = g_Data.spelTbl[who].effectPerLevel * static_cast<float>(level);
  switch (who) {
    case Specialist::BombEngineer: return fmt::format("-{:.0f}min", effect);
    case Specialist::LaserMaster:
    case Specialist::Area1Scout:
    case Specialist::Area2Scout:
    case Specialist::Area3Scout:
    case Specialist::Area4Scout:
    case Specialist::Area5Scout: return fmt::format("+{:.0f}", effect);
    // A specialist without a case of its own is shown in percent.
    default: return fmt::format("+{:.0f}%", effect);
  }
}

}  // namespace shop

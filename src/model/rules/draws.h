#pragma once

#include <variant>

#include "model/game_data.h"
#include "model/rules/wallet.h"

// The two draws that hire a random specialist, or raise the level of one who is hired already.
namespace rules {

enum class Draw { Normal, High };

[[nodiscard]] Currency ticketOf(Draw draw);
// What the draw costs without a ticket: super DNA, dearer each time, or cubes.
[[nodiscard]] Price drawPrice(const GameData& data, Draw draw);
[[nodiscard]] bool isHighDrawOnSale(const GameData& data);

[[nodiscard]] int specialistCount(SpecialistGrade grade);
[[nodiscard]] Specialist specialistOf(SpecialistGrade grade, int indexInGrade);

struct Drawn {
  Specialist who{};
  int levels = 0;
  bool isLevelUp = false;  // had been hired before
};

// The grade that came up has nobody who may be drawn.
struct EmptyGrade {
  SpecialistGrade grade{};
};

// Pays, with a ticket if one is held, and hires. Only a draw that finds somebody costs anything.
using DrawResult = std::variant<Drawn, Shortfall, EmptyGrade>;
[[nodiscard]] DrawResult drawSpecialist(GameData& data, Draw draw);

}  // namespace rules

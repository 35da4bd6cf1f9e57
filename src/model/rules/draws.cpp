/*
 * Draws a random specialist and either hires him or raises his level. drawSpecialist() settles the
 * price, rolls the grade and the levels, makes sure that the grade has somebody to give, and only
 * then pays and picks the person. Specialists are numbered grade by grade, so a grade and an index
 * within it name one.
 */
#include "model/rules/draws.h"

#include <algorithm>
#include <array>

namespace rules {
namespace {

constexpr std::int64_t kDnaPriceStep = 300;
constexpr std::int64_t kTopDnaPrice = 3000;
constexpr std::int64_t kCubePrice = 1800;

constexpr std::array kGradeSizes{kNormalSpecialistCount, kHighSpecialistCount, kRareSpecialistCount};
// The sum of the sizes of the grades before it. It must follow kGradeSizes and the order of the
// Specialist enumerators.
constexpr std::array kFirstOfGrade{0, kNormalSpecialistCount, kNormalSpecialistCount + kHighSpecialistCount};

// The normal draw's roll stops short of the rare grade. Both limits themselves are of the normal grade.
SpecialistGrade rollGrade(GameData& data, Draw draw) {
  constexpr int kHighAbove = 50;
  constexpr int kRareAbove = 80;
  // The high draw rolls 0 to 99: 81 to 99 is rare, 51 to 79 high, and the other 52 values normal.
  // The normal draw rolls 0 to 79, which leaves 29 values for high and 51 for normal.
  const int roll = data.random(draw == Draw::High ? 100 : kRareAbove);
  if (roll > kRareAbove) {
    return SPEL_GRADE_RARE;
  }
  return roll > kHighAbove && roll < kRareAbove ? SPEL_GRADE_HIGH : SPEL_GRADE_NORMAL;
}

int rollLevels(GameData& data, Draw draw, SpecialistGrade grade) {
  if (draw == Draw::Normal) {
    return 1;
  }
  // Gives 2 or 3 levels. It is rolled for the normal grade too, which then rolls again for 2 to 4,
  // so that grade takes two random numbers.
  const int levels = 2 + data.random(2);
  return grade == SPEL_GRADE_NORMAL ? 2 + data.random(3) : levels;
}

// Only the Bomb Engineer leaves the draw at his top level.
bool isEligible(const GameData& data, Specialist who) {
  const t_specialist& specialist = data.spelTbl[who];
  const bool retired = who == Specialist::BombEngineer && specialist.spelLv >= specialist.maxLevel;
  return specialist.spelisOKtoGet && !retired;
}

bool hasAnyEligible(const GameData& data, SpecialistGrade grade) {
  for (int index = 0; index < specialistCount(grade); ++index) {
    if (isEligible(data, specialistOf(grade, index))) {
      return true;
    }
  }
  return false;
}

// Repeats until somebody fits, so the caller must have checked hasAnyEligible() for this grade, or
// it would not end.
Specialist rollEligible(GameData& data, SpecialistGrade grade) {
  while (true) {
    const Specialist who = specialistOf(grade, data.random(specialistCount(grade)));
    if (isEligible(data, who)) {
      return who;
    }
  }
}

void openPatrolAreaOf(GameData& data, Specialist scout) {
  for (t_patrol_area& area : data.patTbl) {
    if (area.scout == scout) {
      data.set(area.patAreastat, PATROL_RUNNING);
      data.set(area.patAreastartSec, data.getPresentTimeSecFromDevice());
    }
  }
}

Drawn hireOrRaise(GameData& data, Specialist who, int levels) {
  t_specialist& specialist = data.spelTbl[who];
  // Noted before spelisOpen changes, as it also tells the caller whether this was a level-up.
  const bool wasHired = specialist.spelisOpen;
  if (wasHired) {
    data.add(specialist.spelLv, levels);
  } else {
    data.set(specialist.spelisOpen, true);
    data.set(specialist.spelLv, levels);
    openPatrolAreaOf(data, who);
  }
  return {who, levels, wasHired};
}

void pay(GameData& data, Price price) {
  grant(data, price.currency, -price.amount);
  // Only a draw paid in super DNA makes the next one dearer. Draws paid with tickets or cubes
  // leave the count alone.
  if (price.currency == Currency::SuperDna) {
    data.add(data.sdnaGachaCnt, 1);
  }
}

}  // namespace

Currency ticketOf(Draw draw) {
  return draw == Draw::High ? Currency::GoldTickets : Currency::SilverTickets;
}

bool isHighDrawOnSale(const GameData& data) {
  return data.gacha_sale_percent > 0;
}

Price drawPrice(const GameData& data, Draw draw) {
  if (draw == Draw::High) {
    return {Currency::Cubes, isHighDrawOnSale(data) ? kCubePrice / 2 : kCubePrice};
  }
  // The first draw costs 300, the second 600, and from the tenth on the price stays at 3000.
  return {Currency::SuperDna, std::min(kDnaPriceStep + kDnaPriceStep * data.sdnaGachaCnt, kTopDnaPrice)};
}

int specialistCount(SpecialistGrade grade) {
  return kGradeSizes[grade];
}

Specialist specialistOf(SpecialistGrade grade, int indexInGrade) {
  return static_cast<Specialist>(kFirstOfGrade[grade] + indexInGrade);
}

DrawResult drawSpecialist(GameData& data, Draw draw) {
  const bool hasTicket = balance(data, ticketOf(draw)) > 0;
  const Price price = hasTicket ? Price{ticketOf(draw), 1} : drawPrice(data, draw);
  if (const auto shortfall = checkFunds(data, price)) {
    return *shortfall;
  }
  const SpecialistGrade grade = rollGrade(data, draw);
  const int levels = rollLevels(data, draw, grade);
  // Has to come before pay(), so that an empty grade costs neither ticket nor currency.
  if (!hasAnyEligible(data, grade)) {
    return EmptyGrade{grade};
  }
  pay(data, price);
  const Drawn drawn = hireOrRaise(data, rollEligible(data, grade), levels);
  if (hasTicket) {
    data.surroundings().sendEvent("SHOP", "GACHA", draw == Draw::High ? "GOLD" : "SILVER");
  }
  return drawn;
}

}  // namespace rules

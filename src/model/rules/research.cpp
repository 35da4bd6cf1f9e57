/*
 * Raises a floor boss's research level one step at a time. Refusals are settled in checkResearch()
 * before research() changes anything, so a refused call costs nothing.
 */
#include "model/rules/research.h"

#include "model/rules/wallet.h"

namespace rules {

const t_research_step* nextResearchStep(const GameData& data, int boss) {
  const t_superzombie& row = data.bossTbl.at(boss);
  if (boss >= kFloorBossCount || row.bossresrchLv >= kTopLevel) {
    return nullptr;
  }
  // Each row holds the terms of reaching its own level, so a boss at level 2 is offered row 3.
  return &row.research[row.bossresrchLv + 1];
}

std::optional<ResearchRefusal> checkResearch(const GameData& data, int boss) {
  const t_research_step* step = nextResearchStep(data, boss);
  if (step == nullptr) {
    return ResearchRefusal::TopLevel;
  }
  if (data.bossTbl[boss].bosskillCnt < step->kills) {
    return ResearchRefusal::TooFewCatches;
  }
  if (checkFunds(data, {Currency::Money, step->cost})) {
    return ResearchRefusal::TooLittleMoney;
  }
  return std::nullopt;
}

std::optional<ResearchRefusal> research(GameData& data, int boss) {
  if (const auto refusal = checkResearch(data, boss)) {
    return refusal;
  }
  t_superzombie& row = data.bossTbl[boss];
  // Taken before the level goes up; afterwards the same index would name the following step.
  const t_research_step step = row.research[row.bossresrchLv + 1];
  data.add(row.bossresrchLv, 1);
  grant(data, Currency::Money, -step.cost);
  data.add(row.bosskillCnt, -step.kills);
  return std::nullopt;
}

std::int64_t superDnaPerCatch(const t_superzombie& boss) {
  return boss.sdnaBase + boss.research.at(boss.bossresrchLv).sdnaBonus;
}

}  // namespace rules

/*
 * Resolves a raid sortie in one go: the boss's hit points, the chance, the roll and the pay. The
 * boss stays in the game data between tries, and its hit points tell sortie_fActualSortie()
 * whether to roll a new one or weaken the old. A failure is counted by offerSortieRetry(), which
 * has to run before the retry price is asked.
 */
#include "model/rules/sortie.h"

#include "model/numbers.h"
#include "model/rules/fight.h"
#include "model/rules/wallet.h"

namespace rules {
namespace {

constexpr float kShieldSpread = 0.2F;
constexpr float kSpecialBossPercent = 20;
constexpr float kBaseMedals = 500;
constexpr int kRetryCubesPerFailure = 500;

// The shield, give or take a fifth of it in steps of a hundredth of a point.
int rollHitPoints(GameData& data) {
  const auto shield = static_cast<float>(data.raidBossShield);
  const double hundredths = shield * kShieldSpread * 100.0;
  // For a shield of 1000 the spread is 20000 hundredths. The roll covers 40000 of them and is
  // moved down by 20000, so the result lies between about 800 and 1200.
  const double spread = (data.random(wholePart<int>(2 * hundredths)) - hundredths) / 100;
  return wholePart<int>(shield + static_cast<float>(spread));
}

void meetNewBoss(GameData& data) {
  data.sortieBossHp = rollHitPoints(data);
  data.sortieIsSpecial = rollChance(data, kSpecialBossPercent);
  // Stays -1 for a normal boss and must not be used as a row then; payVictory() checks the special
  // flag first.
  data.sortieSpecialType = -1;
  if (data.sortieIsSpecial) {
    data.sortieBossHp *= 2;
    data.sortieSpecialType = data.random(kSpecialSortieRewards.size());
  }
}

void payVictory(GameData& data) {
  const SortieReward reward =
      data.sortieIsSpecial ? kSpecialSortieRewards[data.sortieSpecialType] : kNormalSortieReward;
  // A crew bonus of 0.5 makes 1.5 * 500 = 750 medals, and a reward factor of 3 turns that into
  // 2250.
  const int medals = wholePart<int>((crewEffect(data, Crew::MedalBonus) + 1) * kBaseMedals);
  data.sortieMoney = reward.money;
  data.sortieMedals = medals * reward.medalFactor;
  data.add(data.raidMyKillCnt, 1);
  grant(data, Currency::Money, data.sortieMoney);
  grant(data, Currency::Medals, data.sortieMedals);
}

}  // namespace

float crewEffect(const GameData& data, Crew crew) {
  return data.raidCrews[crew].effectPerLv * static_cast<float>(data.raidCrews[crew].raidCrewLv);
}

float shipAttack(const GameData& data, int ship) {
  return data.raidShipTbl[data.raidShipLv[ship]].attack * (crewEffect(data, Crew::ShipAttack) + 1);
}

// Every ship has one fighter before any is bought.
float fighterAttack(const GameData& data, int ship) {
  return data.raidFitrTbl[data.raidFitrLv[ship]].attack * (crewEffect(data, Crew::FighterAttack) + 1) *
         static_cast<float>(data.raidFitrCnt[ship] + 1);
}

void offerSortieRetry(GameData& data) {
  ++data.sortieRetryCnt;
}

Price sortieRetryPrice(const GameData& data) {
  // The first failure makes a retry cost 500 cubes, the second 1000.
  return {Currency::Cubes, static_cast<std::int64_t>(data.sortieRetryCnt) * kRetryCubesPerFailure};
}

std::optional<Shortfall> retrySortie(GameData& data) {
  if (const auto shortfall = spend(data, sortieRetryPrice(data))) {
    return shortfall;
  }
  data.sortieIsRetry = true;
  data.sortieIsFirst = false;
  data.sortie_fActualSortie();
  return std::nullopt;
}

}  // namespace rules

void GameData::sortie_fActualSortie() {
  // Zero hit points mean that no boss has been met yet; otherwise this is another try at the same
  // one.
  if (sortieBossHp == 0) {
    rules::meetNewBoss(*this);
  } else {
    sortieBossHp /= 2;
  }
  const float attack = rules::shipAttack(*this, sortieShipIdx) + rules::fighterAttack(*this, sortieShipIdx);
  // An attack of 300 against 700 hit points gives 300 / 1000, a chance of 30 percent.
  sortieChance = attack / (attack + static_cast<float>(sortieBossHp)) * 100;
  // Cleared before the roll, so that a failed try does not show the winnings of an earlier one.
  sortieMoney = 0;
  sortieMedals = 0;
  if (rules::rollChance(*this, sortieChance)) {
    rules::payVictory(*this);
  }
}

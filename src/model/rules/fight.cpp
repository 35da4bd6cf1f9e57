/*
 * Decides fights with super zombies by chance and pays the wins. startFight fills the `bf` fields
 * of GameData, rolls the power and the giant, and lets fight draw the outcome; retryFight reuses
 * those fields with a weaker boss. Winning is not stored as a flag but read from the super DNA
 * paid, so fight must clear it before each draw.
 */
#include "model/rules/fight.h"

#include <array>

#include "model/numbers.h"
#include "model/rules/missions.h"
#include "model/rules/research.h"
#include "model/rules/super_zombies.h"
#include "model/rules/waves.h"

namespace rules {
namespace {

constexpr float kGiantPercent = 25;
constexpr int kRetryCubesPerSuperDna = 10;

struct GiantBonus {
  int moneyFactor = 1;
  int superDnaFactor = 1;
};

// bfGiantBonus indexes this table. A row multiplies either the money or the super DNA, never both.
constexpr std::array<GiantBonus, 9> kGiantBonuses{
    {{10, 1}, {1, 2}, {20, 1}, {1, 4}, {40, 1}, {1, 8}, {1, 16}, {1, 32}, {120, 1}}};

// Doubles the power already in bfBossPower, so that has to be rolled first. A bonus of -1 stands
// for no giant and must not be used as an index.
void rollGiant(GameData& data) {
  data.bfIsGiant = rollChance(data, data.rate2x_giantboss ? 2 * kGiantPercent : kGiantPercent);
  data.bfGiantBonus = -1;
  if (data.bfIsGiant) {
    data.bfBossPower *= 2;
    data.bfGiantBonus = data.random(kGiantBonuses.size());
  }
}

// A boss with bfIsHBoss set counts only toward HBkillcount. The others count in their own row,
// open their research and advance their mission.
void countCatch(GameData& data) {
  if (data.bfIsHBoss) {
    data.add(data.HBkillcount, 1);
    return;
  }
  t_superzombie& boss = data.bossTbl[data.bfBossIdx];
  data.add(boss.bosskillCnt, 1);
  data.set(boss.bosscanResrch, true);
  countBossKill(data, data.bfBossIdx);
}

void payWin(GameData& data) {
  const t_superzombie& boss = bossOfFight(data);
  const GiantBonus bonus = data.bfIsGiant ? kGiantBonuses[data.bfGiantBonus] : GiantBonus{};
  // The gap between the two amounts is cast to int for the draw, so it has to fit in one.
  const std::int64_t money = boss.moneyMin + data.random(static_cast<int>(boss.moneyMax - boss.moneyMin));
  data.bfMoney = money * bonus.moneyFactor;
  data.bfSdna = superDnaPerCatch(boss) * bonus.superDnaFactor;
  countCatch(data);
  grant(data, Currency::Money, data.bfMoney);
  grant(data, Currency::SuperDna, data.bfSdna);
  data.add(data.totalszombiekill, 1);
  reportMilestones(data, data.totalszombiekill,
                   {Achievement::Killed100, Achievement::Killed1000, Achievement::Killed10000});
}

void fight(GameData& data) {
  data.bfWinRatio = winChance(data.getSoldierPowerWithSpecialistBonus(true), data.bfBossPower);
  // A lost fight leaves both amounts at 0, also when a retry follows.
  data.bfMoney = 0;
  data.bfSdna = 0;
  if (rollChance(data, data.bfWinRatio)) {
    payWin(data);
  }
}

}  // namespace

int bossKindOn(const GameData& data, int floor) {
  return kindOnFloor(data.bossTbl, kFloorBossCount, floor);
}

float rollBossPower(GameData& data, float usualPower) {
  // For a usual power of 100 the spread is 20 and the draw is out of 4000. A draw of 0 gives 80,
  // one of 3000 gives 110.
  const float spread = 0.2F * usualPower;
  const auto hundredths = static_cast<float>(data.random(wholePart<int>(spread * 2 * 100)));
  return usualPower + (hundredths - 100 * spread) / 100;
}

float winChance(float squadPower, float bossPower) {
  // A squad of 300 against a boss of 100 has a chance of 75 percent.
  return squadPower / (squadPower + bossPower) * 100;
}

bool rollChance(GameData& data, float percent) {
  // The draw counts tenths of a percent. At 25 percent, 249 still succeeds (24.9) and 250 fails,
  // which makes 250 of 1000 draws.
  return percent > static_cast<float>(data.random(1000)) / 10;
}

bool startFight(GameData& data, int floor) {
  t_floor* row = data.floorAt(floor);
  if (row == nullptr || !row->hasBoss) {
    return false;
  }
  data.bfFloor = floor;
  data.bfIsHBoss = row->isHBoss;
  // bossOfFight depends on bfIsHBoss and this index, so both are set before anything asks for the
  // boss. They are also read from the floor before the super zombie is removed from it.
  data.bfBossIdx = row->isHBoss ? data.HBgameWDay : bossKindOn(data, floor);
  removeSuperZombie(data, *row);
  data.bfFirstTry = true;
  data.bfIsRetry = false;
  data.bfRetryCnt = 0;
  data.bfSdnaPerCatch = superDnaPerCatch(bossOfFight(data));
  data.bfBossPower = rollBossPower(data, bossOfFight(data).power);
  rollGiant(data);
  fight(data);
  return true;
}

const t_superzombie& bossOfFight(const GameData& data) {
  // The rows for bfIsHBoss fights follow those of the floor bosses in the same table.
  return data.bossTbl[(data.bfIsHBoss ? kFloorBossCount : 0) + data.bfBossIdx];
}

bool isFightWon(const GameData& data) {
  return data.bfSdna != 0;
}

void offerRetry(GameData& data) {
  ++data.bfRetryCnt;
}

Price retryPrice(const GameData& data, RetryPayment payment) {
  if (payment == RetryPayment::Tracker) {
    return {Currency::Trackers, 1};
  }
  // The price grows with each loss shown: at 3 super DNA per catch the first retry costs 30 cubes
  // and the second 60. A giant's bonus does not raise it.
  return {Currency::Cubes, data.bfRetryCnt * data.bfSdnaPerCatch * kRetryCubesPerSuperDna};
}

std::optional<Shortfall> retryFight(GameData& data, RetryPayment payment) {
  if (const auto shortfall = spend(data, retryPrice(data, payment))) {
    return shortfall;
  }
  data.bfFirstTry = false;
  data.bfIsRetry = true;
  // The halving adds up over retries, 400 to 200 to 100. The giant is not rolled again, so its
  // bonus still applies to a late win.
  data.bfBossPower /= 2;
  fight(data);
  return std::nullopt;
}

bool rollAdAfterFight(GameData& data) {
  return data.tutorial[Tutorial::ReviewRequest] && isFightWon(data) && data.bfIsGiant &&
         data.random(100) < data.ad_percent_boss;
}

}  // namespace rules

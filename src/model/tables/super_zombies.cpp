/*
 * Fills one table with two sorts of super zombie: first the floor bosses, computed from their row,
 * then the seven of the week, copied from a list. The second sort gets no floors or research, so
 * those members keep their defaults.
 */
#include "model/tables/tables.h"

namespace {

constexpr int kFloorsPerBoss = 100;
constexpr int kFirstBossFloor = 20;
constexpr std::array<float, kFloorBossCount> kFloorBossPowers{25,   80,   200,  400,    1000,
                                                              2000, 4000, 8000, 12'000, 24'000};

struct HyperBoss {
  Text name;
  float power;
  int superDna;
  int money;
  RewardKind rewardKind;
  int rewardMin;
  int rewardMax;
};

// From Sunday on.
constexpr std::array<HyperBoss, kHyperBossCount> kHyperBosses{{
    {Text::BossNemesis, 76'000, 45, 9'216'000, REWARD_GOLD_TICKET, 2, 3},
    {Text::BossGremlin, 200, 9, 12'000, REWARD_FW_BOMB, 5, 50},
    {Text::BossIncubus, 1000, 15, 48'000, REWARD_QCUBE, 200, 400},
    {Text::BossEmpTitan, 4000, 21, 192'000, REWARD_QCUBE, 400, 800},
    {Text::BossBeelzebub, 12'000, 27, 768'000, REWARD_SILVER_TICKET, 1, 3},
    {Text::BossChimera, 32'000, 33, 2'304'000, REWARD_QCUBE, 1000, 2000},
    {Text::BossNox, 44'000, 39, 4'608'000, REWARD_GOLD_TICKET, 1, 2},
}};

// Money doubles with each super zombie, and the cost of research with each level as well.
t_superzombie floorBoss(int row) {
  const std::int64_t money = 500 << row;
  t_superzombie boss{.nameTextId = Text::BossInfectedGuard + row,
                     .power = kFloorBossPowers[row],
                     .firstFlr = row == 0 ? kFirstBossFloor : row * kFloorsPerBoss,
                     .lastFlr = (row + 1) * kFloorsPerBoss - 1,
                     .sdnaBase = row + 1,
                     .moneyMin = money,
                     .moneyMax = 3 * money};
  for (int level = 0; level <= kTopLevel; ++level) {
    // The shift adds row and level, so row 1 at level 3 costs 2500 << 4, or 40'000, and asks for
    // 15 kills with a bonus of 6. The 64-bit operand leaves room for the top levels. Level 0 is
    // included, so research needs kTopLevel + 1 entries.
    boss.research[level] = {
        .kills = 5 * level, .cost = std::int64_t{2500} << (row + level), .sdnaBonus = level * boss.sdnaBase};
  }
  return boss;
}

// The money range is 1 wide, while a floor boss's upper end is three times its lower.
t_superzombie hyperBoss(const HyperBoss& boss) {
  return {.nameTextId = boss.name,
          .power = boss.power,
          .sdnaBase = boss.superDna,
          .moneyMin = boss.money,
          .moneyMax = boss.money + 1,
          .rewardKind = boss.rewardKind,
          .rewardMin = boss.rewardMin,
          .rewardMax = boss.rewardMax};
}

}  // namespace

void tables::fillSuperZombies(GameData& data) {
  for (int row = 0; row < kFloorBossCount; ++row) {
    data.bossTbl[row] = floorBoss(row);
  }
  for (int day = 0; day < kHyperBossCount; ++day) {
    // Day 0 is Sunday, as in LocalDate, so Wednesday's boss, BossEmpTitan, stands at
    // kFloorBossCount + 3.
    data.bossTbl[kFloorBossCount + day] = hyperBoss(kHyperBosses[day]);
  }
}

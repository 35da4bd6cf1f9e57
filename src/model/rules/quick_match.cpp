/*
 * Decides a quick match between two sides that are read from messages of one layout. The
 * opponent's message goes through awaySide(), because awaySquadPower() uses its levels as table
 * rows. drawQuickMatch() then rolls both fights and raises the streak on a win;
 * countQuickMatchEnd() reads that streak, so it must come after the draw. The streak stays until
 * takeStreakReward() or endStreak() clears it.
 */
#include "model/rules/quick_match.h"

#include <algorithm>

#include "model/rules/fight.h"
#include "model/rules/quick_match_room.h"
#include "model/rules/specialists.h"
#include "model/rules/wallet.h"

namespace rules {
namespace {

constexpr int kMostSpecialistLevel = 300;

// The message's order, as quickMatchMessage() writes it.
enum Field {
  kFloor,
  kSoldierLevel,
  kExtraSoldiers,
  kVehicleLevel,
  kDrillLevel,
  kBodyLevel,
  kTurbineLevel,
  kLaserLevel,
  kFirstSpecialist,
  // The specialists take one place for each squad slot, so this field comes right after the last
  // of them.
  kSupportArmsLevel = kFirstSpecialist + kMaxSquadSize,
  kBattles,
  kWins,
  kLosses,
  kStreaks,
};

// Copies the values unchecked, so a message from another device needs the clamping in awaySide()
// before its levels are used.
MatchSide sideOf(const std::array<int, kQuickMatchValueCount>& message) {
  MatchSide side{.floor = message[kFloor],
                 .soldierLevel = message[kSoldierLevel],
                 .extraSoldiers = message[kExtraSoldiers],
                 .vehicleLevel = message[kVehicleLevel],
                 .drillLevel = message[kDrillLevel],
                 .bodyLevel = message[kBodyLevel],
                 .turbineLevel = message[kTurbineLevel],
                 .laserLevel = message[kLaserLevel],
                 .supportArmsLevel = message[kSupportArmsLevel],
                 .wins = message[kWins],
                 .losses = message[kLosses],
                 .streaks = message[kStreaks]};
  std::copy_n(message.begin() + kFirstSpecialist, kMaxSquadSize, side.specialistLevels.begin());
  return side;
}

// A boss that is both giant and injured ends up with its rolled hit points, as the doubling and
// the halving cancel out.
float rollBossHp(GameData& data, float usualPower, bool isGiant, bool isInjured) {
  float hitPoints = rollBossPower(data, usualPower);
  if (isGiant) {
    hitPoints *= 2;
  }
  if (isInjured) {
    hitPoints /= 2;
  }
  return hitPoints;
}

bool rollCoin(GameData& data) {
  return data.random(2) == 1;
}

}  // namespace

MatchSide mySide(const GameData& data) {
  return sideOf(quickMatchMessage(data));
}

MatchSide awaySide(const std::array<int, kQuickMatchValueCount>& message) {
  MatchSide side = sideOf(message);
  side.floor = std::max(side.floor, 1);
  // These levels start at 1; a soldier level of 0 would make awaySquadPower() read row -1.
  for (int* level :
       {&side.soldierLevel, &side.vehicleLevel, &side.drillLevel, &side.bodyLevel, &side.turbineLevel}) {
    *level = std::clamp(*level, 1, kTopLevel);
  }
  // The squad is one more than this number, so the cap keeps the last slot at kMaxSquadSize - 1.
  side.extraSoldiers = std::clamp(side.extraSoldiers, 0, kMaxSquadSize - 1);
  side.laserLevel = std::clamp(side.laserLevel, 0, kTopLevel);
  side.supportArmsLevel = std::clamp(side.supportArmsLevel, 0, kTopLevel);
  for (int& level : side.specialistLevels) {
    level = std::clamp(level, 0, kMostSpecialistLevel);
  }
  return side;
}

float awaySquadPower(const GameData& data, const MatchSide& side) {
  const float soldier = data.solTbl[side.soldierLevel - 1].power;
  float power = 0;
  for (int slot = 0; slot <= side.extraSoldiers; ++slot) {
    const float effect = data.spelTbl[kSquadSpecialists[slot]].effectPerLevel;
    // A soldier of power 100 whose specialist has level 10 and an effect of 2 per level adds 100 *
    // (1 + 20 / 100) = 120.
    power += soldier * (1 + effect * static_cast<float>(side.specialistLevels[slot]) / 100);
  }
  // Level 0 stands for no support arms and adds nothing; other levels are used as the row itself,
  // without the soldiers' minus one.
  if (side.supportArmsLevel != 0) {
    power += data.sArmsTbl[side.supportArmsLevel].value;
  }
  return power;
}

std::string flagCode(const GameData& data, const std::string& countryCode) {
  const auto& countries = data.raidCountries;
  const bool isKnown =
      std::any_of(countries.begin(), countries.end(),
                  [&countryCode](const t_raid_country& row) { return row.isoCode == countryCode; });
  return isKnown ? countryCode : std::string(countries[0].isoCode);
}

MatchDraw drawQuickMatch(GameData& data, float myPower, float awayPower) {
  MatchDraw draw;
  draw.bossIdx = data.random(kFloorBossCount);
  const float usualPower = data.bossTbl[draw.bossIdx].power;
  draw.isMyBossGiant = rollCoin(data);
  draw.isMyBossInjured = rollCoin(data);
  draw.isAwayBossGiant = rollCoin(data);
  draw.isAwayBossInjured = rollCoin(data);
  // Both sides meet the same boss row, but each rolls its own hit points.
  draw.awayBossHp = rollBossHp(data, usualPower, draw.isAwayBossGiant, draw.isAwayBossInjured);
  draw.myBossHp = rollBossHp(data, usualPower, draw.isMyBossGiant, draw.isMyBossInjured);
  // Battles are counted at the draw, wins and losses only in countQuickMatchEnd(), so a rematch
  // raises this count alone.
  data.add(data.mltbattcnt, 1);
  draw.isAwayWin = rollChance(data, winChance(awayPower, draw.awayBossHp));
  draw.isMyWin = rollChance(data, winChance(myPower, draw.myBossHp));
  // A loss here is final whatever the other side did; only when both win is there a rematch.
  if (!draw.isMyWin) {
    draw.result = MatchResult::Lost;
  } else if (draw.isAwayWin) {
    draw.result = MatchResult::Rematch;
  } else {
    draw.result = MatchResult::Won;
    ++data.multiStreak;
  }
  return draw;
}

void countQuickMatchEnd(GameData& data, MatchResult result) {
  if (result == MatchResult::Lost) {
    data.add(data.mltlostcnt, 1);
  } else if (result == MatchResult::Won) {
    data.add(data.mltwincnt, 1);
    if (data.multiStreak >= kFinalStreak) {
      data.add(data.mltmaxstreakcnt, 1);
    }
  }
}

int streakReward(int streak) {
  if (streak <= 0) {
    return 0;
  }
  // One win pays 5, two pay 10 and five pay 80. Longer streaks stay at 80, and the check above
  // keeps the shift from going negative.
  return 5 << (std::min(streak, kFinalStreak) - 1);
}

int takeStreakReward(GameData& data) {
  const int reward = streakReward(data.multiStreak);
  grant(data, Currency::Cubes, reward);
  endStreak(data);
  return reward;
}

void endStreak(GameData& data) {
  data.multiStreak = 0;
}

}  // namespace rules

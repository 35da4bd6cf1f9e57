/*
 * Compares the device's day with the last one noted, then resets the video counters and pays the
 * next calendar row.
 */
#include "model/rules/daily_bonus.h"

#include "model/rules/wallet.h"

namespace rules {

std::optional<int> claimDailyBonus(GameData& data) {
  const int today = data.getPresentYdayFromDevice();
  if (today == data.dailyday) {
    return std::nullopt;
  }
  data.set(data.v4vcwatchfinish, false);
  data.set(data.v4vcwatchcnt, 0);
  if (!data.daily_on) {
    return std::nullopt;
  }

  // Not reached while daily_on is off, so the day stays unclaimed and its bonus can still be paid.
  data.set(data.dailyday, today);
  if (data.dailycnt >= kDailyBonusDays) {
    data.set(data.dailycnt, kDailyBonusDays);
    return std::nullopt;
  }
  data.add(data.dailycnt, 1);
  const t_daily_bonus& bonus = data.dailyTbl.at(data.dailycnt);
  grantReward(data, bonus.kind, bonus.amount);
  return data.dailycnt;
}

}  // namespace rules

/*
 * Keeps the promise as a start day, the day of the last gift and an on flag, and compares them
 * with the current day. Paying a gift also records its day, which prevents a second one that day.
 */
#include "model/rules/promise.h"

#include "model/rules/wallet.h"

namespace rules {
namespace {

constexpr int kUnknownDay = -1;

std::int64_t lastDay(const GameData& data) {
  // The start day counts as the first: a start on day 100 ends on day 129.
  return data.katyStart + kPromiseDays - 1;
}

void payGift(GameData& data, std::int64_t day) {
  data.set(data.katyLastget, day);
  grant(data, Currency::Cubes, kPromiseGiftCubes);
}

}  // namespace

void startPromise(GameData& data) {
  data.set(data.katyStart, data.getPresentYdayWithYearsFromDevice());
  data.set(data.katyOn, true);
  payGift(data, data.katyStart);
}

std::int64_t promiseDaysLeft(const GameData& data) {
  return lastDay(data) - data.katyLastget;
}

PromiseVisit collectPromiseGift(GameData& data) {
  const int today = data.todayYday;
  if (!data.katyOn) {
    return PromiseVisit::NothingDue;
  }
  if (today == kUnknownDay) {
    return PromiseVisit::DayUnknown;
  }
  // This also covers a clock set back to before the last gift.
  if (data.katyLastget >= today) {
    return PromiseVisit::NothingDue;
  }
  if (today > lastDay(data)) {
    data.set(data.katyOn, false);
    return PromiseVisit::NothingDue;
  }
  payGift(data, today);
  return PromiseVisit::GiftPaid;
}

void endSpentPromise(GameData& data) {
  const std::int64_t today = data.getPresentYdayWithYearsFromDevice();
  const bool lastGiftPaid = today == lastDay(data) && data.katyLastget == today;
  if (data.katyOn && (today > lastDay(data) || lastGiftPaid)) {
    data.set(data.katyOn, false);
  }
}

}  // namespace rules

/*
 * Turns bombs into drill points and runs the bomb maker, which alternates between Making and
 * Ready. A batch becomes ready by the device clock, and collecting it starts the next.
 */
#include "model/rules/bombs.h"

#include "model/numbers.h"
#include "model/rules/specialists.h"
#include "model/rules/wallet.h"

namespace rules {
namespace {

constexpr float kPointsPerBomb = 1'000'000;
constexpr float kSecondsPerBatch = 170 * 60;

}  // namespace

void explodeBomb(GameData& data) {
  if (spend(data, {Currency::Bombs, 1})) {
    return;
  }
  // The table holds percent: a value of 50 gives a factor of 1.5, so 1,500,000 points.
  const float busterFactor = 1 + data.bBstrTbl[data.cashBBstrLvl].value / 100;
  data.add(data.gamDrlPts, wholePart(busterFactor * kPointsPerBomb));
}

void advanceBombMaker(GameData& data) {
  // At exactly 0 seconds left the batch is still being made.
  if (data.cashBMakeLvl > 0 && data.cashBMakeStat == BombMakerState::Making && secondsUntilBombs(data) < 0) {
    data.set(data.cashBMakeStat, BombMakerState::Ready);
  }
}

std::int64_t secondsUntilBombs(const GameData& data) {
  const float minutesSaved = specialistEffect(data, Specialist::BombEngineer);
  // With 20 minutes saved, a batch takes 10200 - 1200 = 9000 seconds from cashBMakeTime.
  return wholePart(kSecondsPerBatch - 60 * minutesSaved) + data.cashBMakeTime -
         data.getPresentTimeSecFromDevice();
}

std::optional<int> collectBombs(GameData& data) {
  if (data.cashBMakeLvl == 0 || data.cashBMakeStat != BombMakerState::Ready) {
    return std::nullopt;
  }
  const int count = data.bMakeTbl[data.cashBMakeLvl].value;
  grant(data, Currency::Bombs, count);
  data.set(data.cashBMakeStat, BombMakerState::Making);
  data.set(data.cashBMakeTime, static_cast<int>(data.getPresentTimeSecFromDevice()));
  return count;
}

}  // namespace rules

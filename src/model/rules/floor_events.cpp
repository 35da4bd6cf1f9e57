/*
 * Handles what waits on a cleared floor. Both finds are looked up through the floor's row, and
 * taking one changes the saved state that the lookup reads, so it cannot be taken twice. A story
 * item only makes its mission claimable, while a supply box pays money at once.
 */
#include "model/rules/floor_events.h"

#include "model/numbers.h"
#include "model/rules/specialists.h"
#include "model/rules/wallet.h"

namespace rules {
namespace {

// Each box holds this much more than the one above it.
constexpr int kMoneyPerBox = 2000;

}  // namespace

const t_achievement* storyItemOn(const GameData& data, int floor) {
  const t_floor* row = data.floorAt(floor);
  // A negative achiIdx means that the floor has no mission.
  if (row == nullptr || row->achiIdx < 0) {
    return nullptr;
  }
  const t_achievement& mission = data.achiTbl[row->achiIdx];
  return mission.achistat == ACHI_IN_PROGRESS ? &mission : nullptr;
}

const t_achievement* takeStoryItem(GameData& data, int floor) {
  const t_achievement* mission = storyItemOn(data, floor);
  if (mission != nullptr) {
    // storyItemOn gives a read-only row, so the writable one is reached again through its idx.
    data.set(data.achiTbl[mission->idx].achistat, ACHI_CLAIMABLE);
    data.isNewMsnDone = true;
  }
  return mission;
}

bool hasSupplyBox(const GameData& data, int floor) {
  const t_floor* row = data.floorAt(floor);
  return row != nullptr && row->floorsupply;
}

std::optional<std::int64_t> openSupplyBox(GameData& data, int floor) {
  if (!hasSupplyBox(data, floor)) {
    return std::nullopt;
  }
  data.set(data.floorAt(floor)->floorsupply, false);
  // The division comes first and drops the remainder: the floor at three intervals gives 3 * 2000
  // = 6000 before the specialist's factor.
  const int usual = floor / kSupplyFloorInterval * kMoneyPerBox;
  const std::int64_t money =
      wholePart(specialistFactor(data, Specialist::SupplyingSquad) * static_cast<float>(usual));
  grant(data, Currency::Money, money);
  return money;
}

bool rollAdAfterSupplyBox(GameData& data, int floor) {
  return data.tutorial[Tutorial::ReviewRequest] && floor % 2 == 0 &&
         data.random(100) < data.ad_percent_supply;
}

}  // namespace rules

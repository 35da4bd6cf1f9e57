/*
 * Packs this player's figures into the message that an opponent reads, and switches the two
 * waiting flags on or off together. Either switch also sets the room status back to its starting
 * value.
 */
#include "model/rules/quick_match_room.h"

#include "model/rules/specialists.h"

namespace rules {
namespace {

constexpr int kNoRoomYet = -1;

void setWaiting(GameData& data, bool isWaiting) {
  data.isWaitRoom = isWaiting;
  data.isWaitAway = isWaiting;
  data.roomStatus = kNoRoomYet;
}

}  // namespace

std::array<int, kQuickMatchValueCount> quickMatchMessage(const GameData& data) {
  const auto levelAt = [&data](int slot) {
    const t_specialist& specialist = data.spelTbl[kSquadSpecialists[slot]];
    // A specialist who is not hired is sent as level 0, whatever level the table holds.
    return specialist.spelisOpen ? specialist.spelLv : 0;
  };
  // The places must match the Field enum in quick_match.cpp, which reads them by number.
  return {data.curFlr,    data.solLvl,     data.solCnt,         data.carLvl,       data.drlLvl,
          data.bdyLvl,    data.turLvl,     data.cashLaserLvl,   levelAt(0),        levelAt(1),
          levelAt(2),     levelAt(3),      levelAt(4),          data.cashSArmsLvl, data.mltbattcnt,
          data.mltwincnt, data.mltlostcnt, data.mltmaxstreakcnt};
}

void beginWaitingForMatch(GameData& data) {
  setWaiting(data, true);
}

void stopWaitingForMatch(GameData& data) {
  setWaiting(data, false);
}

}  // namespace rules

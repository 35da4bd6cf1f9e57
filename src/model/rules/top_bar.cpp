/*
 * Refreshes the top bar: updateUI notes patrols that have run out, paces the autosave and then
 * formats the texts, while topBarTexts only formats them and changes nothing.
 */
#include <algorithm>

#include <fmt/core.h>

#include "model/game_data.h"
#include "model/rules/economy.h"
#include "model/rules/patrol_clock.h"

namespace {

constexpr int kRefreshesPerAutosave = 600;

TopBarTexts describe(const GameData& data) {
  const float progress =
      (data.drlPtsFrac + static_cast<float>(data.gamDrlPts)) / rules::floorNeed(data) * 100;
  const float fill = static_cast<float>(data.getTotalSampleCountExcptQCube()) /
                     static_cast<float>(rules::storageCapacity(data));
  return {.money = GameData::getCommaString(data.bnkBal),
          .floor = fmt::format("{}F", data.curFlr),
          .floorProgress = fmt::format("{:6.3f}%", progress),
          .storage = fmt::format("{:4.1f}%", fill * 100.0),
          .isStorageFull = data.isCarFull};
}

void watchPatrols(GameData& data) {
  const auto hasRunOut = [&](const t_patrol_area& area) { return rules::hasPatrolRunOut(data, area); };
  // Once set, the flag stays set here and the areas are not examined again.
  data.isPatDone = data.isPatDone || std::ranges::any_of(data.patTbl, hasRunOut);
}

// The notice goes up one refresh ahead, so that it is on the screen while the save is written.
void paceAutosave(GameData& data) {
  if (data.autoSaveDue) {
    data.autoSaveDue = false;
    data.save_atEveryIntervals();
    // Starts at 1 because this refresh counts too: 599 more bring the counter to 600 and set the
    // due flag, and the next one saves.
    data.autoSaveCnt = 1;
  } else if (++data.autoSaveCnt >= kRefreshesPerAutosave) {
    data.autoSaved = true;
    data.autoSaveDue = true;
  }
}

}  // namespace

TopBarTexts GameData::updateUI() {
  watchPatrols(*this);
  paceAutosave(*this);
  return describe(*this);
}

TopBarTexts GameData::topBarTexts() const {
  return describe(*this);
}

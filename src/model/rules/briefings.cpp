/*
 * Picks out the operator's messages that are due and uses up their flags in GameData::tutorial in
 * the same step. It relies on markShown() being true only the first time for a flag, so a caller
 * has to show what it is given: the next call will not repeat it. The floor hints and area names
 * go by curFlr, the floor now being drilled.
 */
#include "model/rules/briefings.h"

#include "model/rules/doors.h"
#include "model/rules/missions.h"
#include "model/rules/tutorial.h"
#include "text/text.h"

namespace rules {
namespace {

constexpr int kFloorsPerArea = 50;
constexpr int kFirstAreaFlag = static_cast<int>(Tutorial::FirstAreaMessage);
constexpr int kAreaCount = static_cast<int>(Tutorial::LastAreaMessage) - kFirstAreaFlag + 1;

}  // namespace

std::vector<Briefing> takeBriefings(GameData& data) {
  std::vector<Briefing> due;
  const auto tellOnce = [&](Briefing briefing, Tutorial told, bool isEarned) {
    // The condition is tested first, so that a message not yet earned does not use up its flag.
    const bool isDue = isEarned && markShown(data, told);
    if (isDue) {
      due.push_back(briefing);
    }
    return isDue;
  };
  tellOnce(Briefing::Greeting, Tutorial::Greeting, true);
  tellOnce(Briefing::BarracksDone, Tutorial::BarracksDone, data.tutorial[Tutorial::BarracksRecruited]);
  tellOnce(Briefing::WorkshopDone, Tutorial::WorkshopDone, data.tutorial[Tutorial::WorkshopPartBuilt]);
  tellOnce(Briefing::VehicleDone, Tutorial::VehicleDone, data.tutorial[Tutorial::VehicleSamplesSold]);
  tellOnce(Briefing::ReviewRequest, Tutorial::ReviewRequest, data.tutorial[Tutorial::FirstSuperDna]);
  if (tellOnce(Briefing::EndingEpilogue, Tutorial::EndingEpilogue, data.isEndless)) {
    reportAchievement(data, Achievement::Epilogue);
  }
  return due;
}

// A player who has found the barracks or the workshop alone needs no hint.
std::optional<FloorHint> takeFloorHint(GameData& data) {
  if (data.curFlr == 3 && markShown(data, Tutorial::FirstDoor)) {
    openDoor(data, kFirstDoorHintFloor, Door::Survivor);
    return FloorHint::FirstDoor;
  }
  if (data.curFlr == 4 && !data.tutorial[Tutorial::BarracksIntro] &&
      markShown(data, Tutorial::BarracksHint)) {
    return FloorHint::Barracks;
  }
  if (data.curFlr == 5 && !data.tutorial[Tutorial::WorkshopIntro] &&
      markShown(data, Tutorial::WorkshopHint)) {
    return FloorHint::Workshop;
  }
  return std::nullopt;
}

std::optional<AreaEntered> takeAreaEntered(GameData& data) {
  // At curFlr 51, cleared is 50 and area is 0. At curFlr 1, cleared is 0, which also divides
  // evenly, but area is -1 and drops out.
  const int cleared = data.curFlr - 1;
  const int area = cleared / kFloorsPerArea - 1;
  const bool isEntrance = cleared % kFloorsPerArea == 0 && area >= 0 && area < kAreaCount;
  if (!isEntrance || !markShown(data, static_cast<Tutorial>(kFirstAreaFlag + area))) {
    return std::nullopt;
  }
  // The area names in Text must stand in the same order as the area flags in Tutorial, since one
  // index serves both.
  return AreaEntered{cleared, Text::AreaOstrelLobby + area};
}

}  // namespace rules

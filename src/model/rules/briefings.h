#pragma once

#include <optional>
#include <vector>

#include "model/game_data.h"

// What the operator says only once. Each function gives what is due now, and notes that it was said.
namespace rules {

enum class Briefing { Greeting, BarracksDone, WorkshopDone, VehicleDone, ReviewRequest, EndingEpilogue };

// On coming to the tower, in the order of their telling.
std::vector<Briefing> takeBriefings(GameData& data);

enum class FloorHint { FirstDoor, Barracks, Workshop };

// The floor on which the first door opens, together with its hint.
inline constexpr int kFirstDoorHintFloor = 2;

// On seeing the drill reach a new floor.
std::optional<FloorHint> takeFloorHint(GameData& data);

struct AreaEntered {
  int floor = 0;
  Text name{};
};

// Likewise, once in every fifty floors.
std::optional<AreaEntered> takeAreaEntered(GameData& data);

}  // namespace rules

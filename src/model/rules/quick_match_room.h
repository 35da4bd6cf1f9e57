#pragma once

#include <array>

#include "model/game_data.h"

namespace rules {

// What an opponent is told of this player. Its order is fixed by what other devices send and expect.
[[nodiscard]] std::array<int, kQuickMatchValueCount> quickMatchMessage(const GameData& data);

// From now on the host's callbacks end the two waits: for the room, and for the opponent's message.
void beginWaitingForMatch(GameData& data);
void stopWaitingForMatch(GameData& data);

}  // namespace rules

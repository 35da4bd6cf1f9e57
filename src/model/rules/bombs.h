#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"

// Firewall bombs, and the bomb maker, which follows the device clock and so works while the game is closed.
namespace rules {

// Turns one bomb, if there is one, into drill points.
void explodeBomb(GameData& data);

// Finishes the batch once its time is up.
void advanceBombMaker(GameData& data);
[[nodiscard]] std::int64_t secondsUntilBombs(const GameData& data);
// Takes a finished batch and starts the next. Gives the number of bombs.
std::optional<int> collectBombs(GameData& data);

}  // namespace rules

#pragma once

#include "model/game_data.h"

// The laser charges, waits for a tap and then speeds up the drill for a while. It follows the game
// clock, but changes state only while the tower is shown.
namespace rules {

// Ends the charging or the firing once its time is up.
void advanceLaser(GameData& data);
// False unless the laser was ready.
bool fireLaser(GameData& data);
// The energy in it, from 0 to 1.
[[nodiscard]] float laserGauge(const GameData& data);

}  // namespace rules

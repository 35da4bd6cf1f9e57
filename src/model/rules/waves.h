#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "model/game_data.h"

// What doors and super zombies have in common: both come to cleared floors, in waves.
namespace rules {

// Nothing comes to the last floor of the tower or to the endless ones.
[[nodiscard]] inline int deepestVisitedFloor(const GameData& data) {
  return std::min(data.curFlr, kFloorCount) - 1;
}

// One for every five cleared floors.
[[nodiscard]] inline int waveSize(const GameData& data, int largest) {
  return std::min(largest, (data.curFlr - 1) / 5);
}

// Of the first `count` rows of a table, the last whose floors hold the floor; the first row where none do.
template <typename Row, std::size_t N>
[[nodiscard]] int kindOnFloor(const std::array<Row, N>& rows, int count, int floor) {
  for (int kind = count - 1; kind > 0; --kind) {
    const Row& row = rows.at(static_cast<std::size_t>(kind));
    if (floor >= row.firstFlr && floor <= row.lastFlr) {
      return kind;
    }
  }
  return 0;
}

// Counts a second, and starts again from 0 when a wave is due.
[[nodiscard]] inline bool countTowardWave(int& seconds, int period) {
  seconds = seconds + 1 < period ? seconds + 1 : 0;
  return seconds == 0;
}

}  // namespace rules

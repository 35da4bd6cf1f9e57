#pragma once

#include <optional>
#include <vector>

#include "model/game_data.h"

// Doors open on the cleared floors in waves. Behind each wait survivors or Quantum Cubes.
namespace rules {

// To be called once a second while the tower is shown. Gives the floors whose door opened or closed.
std::vector<int> tickDoors(GameData& data);

void openDoor(GameData& data, int floor, Door kind);

struct DoorFind {
  std::optional<int> survivorKind;  // none for Quantum Cubes
  int count = 0;
  bool isFirstOfKind = false;
};

// Takes in whatever is behind the floor's door, if it is open, and closes it.
std::optional<DoorFind> emptyDoor(GameData& data, int floor);

}  // namespace rules

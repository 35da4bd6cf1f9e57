#pragma once

#include "model/game_data.h"

namespace rules {

// Each installed detector notes what it finds: the shallowest cube door, the deepest super zombie.
void runDetectors(GameData& data);

}  // namespace rules

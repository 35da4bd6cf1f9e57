#pragma once

#include "engine/node.h"

// Saving to the cloud and loading from it. The host does the transfer; the game asks the player, names
// the direction and waits for the result.
namespace frontend {

void Callback_CloudSave(engine::Node& screen);
void Callback_CloudLoad(engine::Node& screen);

}  // namespace frontend

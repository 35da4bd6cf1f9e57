#pragma once

#include <functional>

#include "engine/node.h"

namespace ui {

// Asks the host for a quick match and waits on the given screen, under TAG_MODAL_OVERLAY: first for the
// room, then for the opponent's squad. Then it calls `beforeLeaving` and opens the battle. The back key
// gives up the wait.
void processWaitingRoom(engine::Node& screen, std::function<void()> beforeLeaving = {});

}  // namespace ui

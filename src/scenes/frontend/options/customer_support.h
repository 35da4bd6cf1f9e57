#pragma once

#include "engine/platform.h"
#include "ui/kit.h"

// Customer support as the player sees it, in popups over the options.
namespace frontend {

// Asks the server about the player, and explains how to write to support. The explanation's OK does not
// wait for the answer: it pays what has arrived by then.
void Callback_CS(Node& screen, Button& button);

// Pays one waiting compensation and shows it, or says that none is waiting.
void csChecking(Node& screen);

// The same for an answer that is just a number of cubes. No request asks for one at present.
void onHttpCSCompleted(Node& screen, const engine::HttpResponse& response);

}  // namespace frontend

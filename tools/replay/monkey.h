#pragma once

namespace replay {

class Rig;

// Makes random taps, drags, waits and back keys, the same ones for the same seed. A game that quits is
// started again.
void runMonkey(Rig& rig, int moves);

}  // namespace replay

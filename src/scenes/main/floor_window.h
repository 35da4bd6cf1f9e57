#pragma once

#include "scenes/main/cleared_floor.h"
#include "scenes/main/drill_floor.h"

namespace tower {

// The floors that exist as nodes: eleven strips around the middle of the screen, however deep the tower.
// A strip that leaves the window is thrown away, and built anew from the game's data when it returns.
class FloorWindow : public Node {
 public:
  // Once a frame.
  void fCheckFloorsAccordingToScrollAndUpdate();

  // Null for a floor outside the window.
  [[nodiscard]] ClearedFloor* clearedFloor(int floor) const { return find<ClearedFloor>(floor); }
  [[nodiscard]] DrillFloor* drillFloor() const { return find<DrillFloor>(g_Data.curFlr); }

  void pauseElevators(bool paused);

 private:
  [[nodiscard]] int firstFloorWanted() const;
  void fCreateFloor(int floor);

  // What the strips were built for. Each one's tag is its floor.
  int firstFloor_ = 0;
  int drilledFloor_ = 0;
};

}  // namespace tower

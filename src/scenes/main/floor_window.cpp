/*
 * Keeps a fixed number of floor strips alive around the middle of the screen. Each check works out
 * the first floor wanted, removes the strips that have left or whose kind has changed, and then
 * builds the ones that are absent. Strips are found by their tag, which is the floor number, and
 * g_Data.curFlr decides which kind is built.
 */
#include "scenes/main/floor_window.h"

#include <algorithm>

namespace tower {
namespace {

constexpr int kStripCount = 11;

// A floor that the drill has not reached.
class DarkFloor : public FloorStrip {
 public:
  explicit DarkFloor(int floor) : FloorStrip(floor) {
    actors::addLiftGate(*this);
    addShade({{}, size()});
  }
};

}  // namespace

// Near the bottom, the window ends with the floor under the drill.
int FloorWindow::firstFloorWanted() const {
  const int centre = GameData::getFloorNumberOnScreenPoint(toLocal({0, g_Game_Center_Y}).y);
  // With the drill on 20 and 15 in the middle, the window is 10 to 20. With 20 in the middle it is
  // 11 to 21, one floor below the drill. With the drill on 3 the result would be negative, so it
  // starts at 1.
  return std::max(1, std::min(centre - kStripCount / 2, g_Data.curFlr + 2 - kStripCount));
}

void FloorWindow::fCheckFloorsAccordingToScrollAndUpdate() {
  const int first = firstFloorWanted();
  if (first == firstFloor_ && g_Data.curFlr == drilledFloor_) {
    return;
  }
  for (int floor = firstFloor_; floor < firstFloor_ + kStripCount; ++floor) {
    const bool hasLeft = floor < first || floor >= first + kStripCount;
    // When the drill moves from 7 to 8, both strips are of the wrong kind: 7 must become a cleared
    // floor and 8 the drill's floor.
    const bool hasChanged =
        g_Data.curFlr != drilledFloor_ && floor >= drilledFloor_ && floor <= g_Data.curFlr;
    if (hasLeft || hasChanged) {
      removeChild(floor);
    }
  }
  firstFloor_ = first;
  drilledFloor_ = g_Data.curFlr;
  for (int floor = first; floor < first + kStripCount; ++floor) {
    // Strips that stay in the window are left alone, so their actions run on undisturbed.
    if (find(floor) == nullptr) {
      fCreateFloor(floor);
    }
  }
}

void FloorWindow::fCreateFloor(int floor) {
  if (floor < g_Data.curFlr) {
    add<ClearedFloor>(floor);
  } else if (floor == g_Data.curFlr) {
    add<DrillFloor>(floor);
  } else {
    add<DarkFloor>(floor);
  }
}

void FloorWindow::pauseElevators(bool paused) {
  for (int floor = firstFloor_; floor < firstFloor_ + kStripCount; ++floor) {
    if (ClearedFloor* strip = clearedFloor(floor)) {
      strip->pauseElevator(paused);
    }
  }
}

}  // namespace tower

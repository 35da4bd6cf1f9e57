#pragma once

#include <string_view>

#include "scenes/main/floor_strip.h"

namespace tower {

// The floor whose gate the robot is drilling, with the laser behind it and the bombs at hand.
class DrillFloor : public FloorStrip {
 public:
  explicit DrillFloor(int floor);

  void showProgress(std::string_view percent) { progress_->text(percent); }
  // Shows the laser, if there is one, as the game's data has it.
  void showLaser();
  // Does nothing without a bomb button, or while a bomb is on its way. The bomb is spent only when it
  // goes off, so one that vanishes with its floor is not lost.
  void throwBomb();

 private:
  void addLaser();
  void addGate();
  void addBombButton();
  void fActualFWBombExplode();

  Label* progress_ = nullptr;

  // Null for whatever the player did not own when the floor was built.
  Sprite* laserHalo_ = nullptr;
  Sprite* laserMaster_ = nullptr;
  Sprite* laserGauge_ = nullptr;
  Node* laserBeam_ = nullptr;
  Sprite* bomb_ = nullptr;
  Sprite* bombButton_ = nullptr;
  Label* bombCount_ = nullptr;
  bool bombBusy = false;
};

}  // namespace tower

#pragma once

#include "scenes/main/floor_strip.h"

namespace tower {

// A floor that the drill has opened. The squad holds it against the zombies while the elevator carries
// samples up, and now and then it has an open door, a super zombie or something to pick up.
class ClearedFloor : public FloorStrip {
 public:
  explicit ClearedFloor(int floor);

  void pauseElevator(bool paused) { elevator_.paused(paused); }

  // Shows the door as the floor's data has it.
  void showDoor();
  // The door has been answered: it slides open and shut.
  void swingDoor();
  void releaseSurvivors(int kind, int count);

  void fadeBossIn();
  void fadeBossOut();

  void removeEventIcon();

 private:
  Sprite& addElevator();
  void fCreateFloor_Soldiers();
  void fCreateFloor_Door(Door kind);
  void fCreateFloor_BossZombie(bool isHyper);
  void addEventIcon(const std::string& picture);
  void addSupplyBox();

  Sprite& elevator_;
  Node& doorway_;  // keeps the door behind whoever passes it
  Ref<Node> boss_;
  Ref<Node> eventIcon_;
};

// The wait of one who leaves a door after this many others.
[[nodiscard]] Action waitInLine(int place);

}  // namespace tower

#pragma once

#include <vector>

#include "ui/kit.h"

namespace tower {

// The base above the first floor: the head of the lift, the vehicle and the transporters that load it, the
// general, and whichever boosters and specialists the player owned when the scene was built.
class Surface : public Node {
 public:
  Surface() { init_GAME(); }

  // Ten times a second.
  void refresh();
  // While the storage is full, nothing is carried.
  void pauseHauling(bool paused);
  // Shows what the detectors have found.
  void showAlarms();
  // The bombs just collected rise from their maker.
  void fCreateBombAddEff(int count);

 private:
  // surface.cpp
  void init_GAME();
  void addGround();
  void addVehicle();
  void driveToMarket(Sprite& vehicle);
  void fStopCarAnim(Sprite& vehicle);
  void showMotorEngineer(const FrameNames& poses);
  void addGeneral();
  void addTransporters();

  // surface_boosters.cpp
  void addBossDetector();
  void addCubeDetector();
  void showCubeAlarm(bool isRaised);
  void addSupportArms();
  void addBombMachines();
  void showBombMaker();

  // Gives null, and adds nothing, unless the specialist has been hired.
  Sprite* addSpecialist(Specialist who, const std::string& picture, Vec2 anchor, Vec2 place);
  // A sprite that plays the pictures numbered 1 to 4 for ever.
  Sprite& addMachine(const FrameNames& frames, float secondsPerFrame);

  std::vector<Node*> haulers_;
  Sprite* fullVehicle_ = nullptr;
  Sprite* upgradeCentre_ = nullptr;

  // Null for whatever the player does not own.
  Sprite* motorEngineer_ = nullptr;
  Sprite* carrierEngineer_ = nullptr;
  Sprite* patrollingDrone_ = nullptr;
  Sprite* alarmedDrone_ = nullptr;
  Sprite* cubeDetector_ = nullptr;
  Sprite* cubeHalo_ = nullptr;
  Sprite* cubeFinder_ = nullptr;
  Sprite* bombHalo_ = nullptr;
  Label* bombCountdown_ = nullptr;
};

}  // namespace tower

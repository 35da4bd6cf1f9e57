#pragma once

#include <vector>

#include "scenes/facilities/upgrades/upgrade_ceremony.h"
#include "ui/sound.h"

namespace facilities {

// What both ceremonies of the barracks share: a newcomer jumps in, and everyone on the stage fires for a
// second. Specialists stay away; all wear the uniform of the squad's level.
class SquadCeremony : public UpgradeCeremony {
 protected:
  engine::Sprite& addSoldier(engine::Vec2 feet);
  // The squash of a landing, the salvo, and the end of it.
  [[nodiscard]] engine::Action landAndFire();

 private:
  void Cerem_AllShoot();
  void ceaseFire();

  std::vector<engine::Sprite*> soldiers_;
  ui::LoopingSound gunfire_;
};

// A soldier of the new level takes the place of the old one.
class Ceremony_ChangeSoldier : public SquadCeremony {
 public:
  Ceremony_ChangeSoldier();

 private:
  void Cerem_ChSol2();
};

// The recruit joins the line.
class Ceremony_IncSoldier : public SquadCeremony {
 public:
  Ceremony_IncSoldier();

 private:
  void Cerem_IncSol2();
};

}  // namespace facilities

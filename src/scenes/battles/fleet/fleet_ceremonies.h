#pragma once

#include "model/rules/fleet.h"
#include "text/slots.h"
#include "ui/popup.h"

// The three ceremonies of the fleet screen. Each shows what was just bought and saved: the new picture
// arrives, then the gained attack counts up from the old value to the new.
namespace fleet {

class FleetCeremony : public ui::Ceremony {
 protected:
  engine::Sprite& addUnit(rules::FleetUnit unit, int level, engine::Vec2 centre, float scale);
  // The second stage. Without a name, only the title and the count-up.
  void showResult(const std::string& title, const std::string& name, double before, double after);
};

// The ship of the new level flies in as the old one fades.
class Ceremony_LvupShip : public FleetCeremony {
 public:
  Ceremony_LvupShip();

 private:
  void Cerem_LUPShip2();
};

// The same for the ship's fighters.
class Ceremony_LvupFighter : public FleetCeremony {
 public:
  Ceremony_LvupFighter();

 private:
  void Cerem_LUPFitr2();
};

// The new fighter drops into its place in the formation.
class Ceremony_AddFighter : public FleetCeremony {
 public:
  Ceremony_AddFighter();

 private:
  void Cerem_AFitr2();
};

}  // namespace fleet

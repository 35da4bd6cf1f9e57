#pragma once

#include <string>

#include "model/rules/boosters.h"
#include "ui/popup.h"

namespace shop {

// A booster arrives, each in its own way, and its value at the level just bought is shown.
class BoosterCeremony : public ui::Ceremony {
 public:
  explicit BoosterCeremony(rules::Booster booster);

 private:
  // The first stage. Each of these ends by calling Cerem_Bst2.
  void Ceremony_Boosters();
  void parkNewCarrier();
  void buildFromPlan(const char* plan, const char* built, engine::Vec2 builtAt);
  void flyInZombieDetector();
  void flyInSearchShip();
  void landSuperArms();
  void lowerMachine(const engine::FrameNames& frames);

  engine::Sprite& addMachine(const std::string& picture, engine::Vec2 feet);
  [[nodiscard]] engine::Action thenReveal(engine::Action arrival);
  void Cerem_Bst2();

  rules::Booster booster_;
};

}  // namespace shop

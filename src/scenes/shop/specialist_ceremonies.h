#pragma once

#include "model/rules/draws.h"
#include "ui/popup.h"

// These only show a draw; the rules have hired and saved before they begin.
namespace shop {

// A screen switches on, runs through random specialists and stops at the one who was drawn.
class HireCeremony : public ui::Ceremony {
 public:
  explicit HireCeremony(const rules::Drawn& drawn);

 private:
  void Cerem_SpeChange();
  void Cerem_Spe2();

  rules::Drawn drawn_;
  engine::Sprite* icon_ = nullptr;
  engine::Label* rouletteName_ = nullptr;
  int rouletteSteps = 0;
};

// Follows the hire of somebody who was hired already: the double spirals in and joins the original.
class LevelUpCeremony : public ui::Ceremony {
 public:
  explicit LevelUpCeremony(Specialist who);

 private:
  void Cerem_SpecialistLevelUp();
  void Cerem_SpeLvUp2();

  Specialist who_;
};

}  // namespace shop

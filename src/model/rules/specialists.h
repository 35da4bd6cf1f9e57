#pragma once

#include <array>

#include "model/game_data.h"

namespace rules {

// The specialist who takes each place in the squad.
inline constexpr std::array<Specialist, kMaxSquadSize> kSquadSpecialists{
    Specialist::RedFox, Specialist::JackMcLaine, Specialist::LadyHawk, Specialist::MrBloodJacket,
    Specialist::IronShark};

// Effect per level times level, in the specialist's own unit; 0 until hired.
[[nodiscard]] inline float specialistEffect(const GameData& data, Specialist who) {
  const t_specialist& specialist = data.spelTbl[who];
  return specialist.spelisOpen ? specialist.effectPerLevel * static_cast<float>(specialist.spelLv) : 0;
}

// The effect as a percentage bonus: 1 until hired.
[[nodiscard]] inline float specialistFactor(const GameData& data, Specialist who) {
  return 1 + specialistEffect(data, who) / 100;
}

// The same factor rounded once instead of twice, as fighting power takes it.
[[nodiscard]] inline float combatFactor(const GameData& data, Specialist who) {
  return static_cast<float>(1 + specialistEffect(data, who) / 100.0);
}

// Lets the gacha draw the specialist from now on.
inline void makeDrawable(GameData& data, Specialist who) {
  data.set(data.spelTbl[who].spelisOKtoGet, true);
}

}  // namespace rules

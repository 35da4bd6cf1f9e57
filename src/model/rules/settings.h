#pragma once

#include "model/game_data.h"

namespace rules {

// The language's number, or English for one that the game does not have.
[[nodiscard]] int knownLanguage(int language);

// What the host reports about the player. Neither is saved.
void setLanguage(GameData& data, int language);
void setPlayerCountry(GameData& data, int countryId);

}  // namespace rules

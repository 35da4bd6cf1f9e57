#pragma once

#include "model/game_data.h"

namespace rules {

// The language's number, or English for one that the game does not have.
[[nodiscard]] int knownLanguage(int language);

// What the host reports about the player. Neither is saved.
void setLanguage(GameData& data, int language);
void setPlayerCountry(GameData& data, int countryId);

// The options. Each moves on to its next value, round and round, and is saved at once.
inline constexpr int kFastestScroll = 3;
void nextScrollSpeed(GameData& data);
void nextLanguage(GameData& data);
void toggle(GameData& data, bool& option);

// Only those who play in Korean are asked to accept the terms of service.
[[nodiscard]] bool mustAcceptTerms(const GameData& data);

}  // namespace rules

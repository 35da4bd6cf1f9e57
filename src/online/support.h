#pragma once

#include <string>
#include <string_view>

#include "model/game_data.h"

// Customer support. Its answer gives a new player a user id, or leaves a compensation waiting in the
// record for rules::payCompensation.
namespace online {

// Does nothing without a server.
void RequestCoustomerSupport();

[[nodiscard]] std::string supportQuestion(std::string_view gameId, std::string_view userId);
// Takes a decoded answer, which grants one thing at most.
void applySupportAnswer(GameData& data, std::string_view text);

// An answer that is just a decimal number of cubes; 0 when it begins with no number that fits.
[[nodiscard]] int plainAmount(std::string_view text);

}  // namespace online

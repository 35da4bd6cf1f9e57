#pragma once

#include <string>
#include <string_view>

#include "model/game_data.h"

// Customer support. Its answer gives a new player a user id, or leaves a compensation waiting in the
// record for rules::payCompensation.
namespace online {

// Does nothing without a server.
void RequestCoustomerSupport();

// The id that the server gave, which every later question carries and the options show. Only a short
// plain one is taken, at most 64 printable ASCII characters, and a stored one that is not counts as none.
[[nodiscard]] bool isPlainUserId(std::string_view id);
[[nodiscard]] std::string supportUserId(const GameData& data);

[[nodiscard]] std::string supportQuestion(std::string_view gameId, std::string_view userId);
// Takes a decoded answer, which grants one thing at most.
void applySupportAnswer(GameData& data, std::string_view text);

// An answer that is just a decimal number of cubes; 0 when it begins with no number that fits.
[[nodiscard]] int plainAmount(std::string_view text);

}  // namespace online

#pragma once

#include <string>
#include <string_view>

#include "model/game_data.h"

// The remote configuration: notices, gifts, events and banners. It is asked for once at each start and
// never saved; without an answer the game runs on the values of a new game.
namespace online {

// Asks the server or, without one, applies the local configuration at once. `netBusy` is set until the
// exchange has ended, however it ends.
void configReq();

// Applies a decoded answer to the running game, fetches its banners and hands it to the host.
void readJSON(std::string_view text);

// Fills the record from a decoded answer, in which an absent member resets its field. A text that holds
// no JSON object changes nothing and gives false.
bool applyConfiguration(GameData& data, std::string_view text, std::string_view storeName);

// Drops the carriage returns before each line feed.
[[nodiscard]] std::string removeSlashR(std::string_view text);
// Drops the backslashes before each slash.
[[nodiscard]] std::string removeSlash_URL(std::string_view text);

}  // namespace online

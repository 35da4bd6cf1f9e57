#pragma once

#include <string>

namespace desktop {

// Where the running game's own files lie.
struct Installation {
  std::string program;
  std::string package;
};

// Throws std::runtime_error, worded for the player, if the save folder holds the game's own files or lies
// among them: removing the game would then take the save with it, or the save the game.
void keepApart(const std::string& saveFolder, const Installation& game);

}  // namespace desktop

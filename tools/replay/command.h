#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>

#include "replay/rig.h"
#include "replay/script.h"

namespace replay {

struct Command {
  static constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

  std::string_view name;  // one word or several
  std::size_t fewestArguments;
  std::size_t mostArguments;
  void (*run)(Rig& rig, const Arguments& arguments);
  bool takesRestOfLine = false;  // as one argument, whatever it holds
};

// What a script does to the game, and what it asks about it.
[[nodiscard]] std::span<const Command> actionCommands();
[[nodiscard]] std::span<const Command> checkCommands();

// Throws ScriptError if no screen has that class name.
ui::Screen screenNamed(const std::string& name);

}  // namespace replay

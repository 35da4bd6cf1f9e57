#pragma once

#include <optional>
#include <string_view>

#include "text/language.h"

namespace desktop {

// The game's language for a code or locale name such as "de", "zh-TW" or "pt_BR.UTF-8".
[[nodiscard]] std::optional<GameLanguage> languageOf(std::string_view locale);

// The first language of the player's locale settings that the game speaks, or else English.
[[nodiscard]] GameLanguage systemLanguage();

}  // namespace desktop

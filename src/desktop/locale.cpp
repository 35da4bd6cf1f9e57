/*
 * Picks the game's language from locale names. systemLanguage collects the wishes from the
 * environment in order of preference, and languageOf matches each by normalised prefix until one
 * fits; English is the last resort.
 */
#include "desktop/locale.h"

#include <cctype>
#include <sstream>
#include <string>
#include <utility>

#include "util/environment.h"

namespace desktop {
namespace {

using enum GameLanguage;

// Names of Chinese beside the two in kLanguageCodes. The first match counts.
constexpr std::pair<std::string_view, GameLanguage> kOtherCodes[] = {
    {"zh_HK", TraditionalChinese},
    {"zh_MO", TraditionalChinese},
    {"zh_Hant", TraditionalChinese},
    {"zh", SimplifiedChinese},
};

// In lower case, with every part ended by an underscore: "pt_br_utf_8_".
std::string normalised(std::string_view locale) {
  std::string name;
  for (const unsigned char character : locale) {
    name += std::isalnum(character) != 0 ? static_cast<char>(std::tolower(character)) : '_';
  }
  // The closing underscore makes prefixes end at a whole part: "zh" becomes "zh_", which fits
  // "zh_hk_" but not "zhx_".
  return name + '_';
}

std::string messageLocale() {
  for (const char* const variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::string locale = util::environment(variable); !locale.empty()) {
      return locale;
    }
  }
  return {};
}

}  // namespace

std::optional<GameLanguage> languageOf(std::string_view locale) {
  const std::string name = normalised(locale);
  for (int number = 0; number < kLanguageCount; ++number) {
    if (name.starts_with(normalised(kLanguageCodes[number]))) {
      // The index becomes the enum value, so kLanguageCodes must keep the order of GameLanguage.
      return static_cast<GameLanguage>(number);
    }
  }
  for (const auto& [code, language] : kOtherCodes) {
    if (name.starts_with(normalised(code))) {
      return language;
    }
  }
  return std::nullopt;
}

GameLanguage systemLanguage() {
  // With LANGUAGE unset and LANG as "zh_HK.UTF-8", the list is ":zh_HK.UTF-8": the empty first
  // wish fits no language, and the second gives Traditional Chinese.
  std::istringstream wishes(util::environment("LANGUAGE") + ':' + messageLocale());
  for (std::string locale; std::getline(wishes, locale, ':');) {
    if (const auto language = languageOf(locale)) {
      return *language;
    }
  }
  return English;
}

}  // namespace desktop

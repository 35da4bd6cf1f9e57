/*
 * Brings reported languages and countries into range and cycles the player's options.
 */
#include "model/rules/settings.h"

#include "text/language.h"

namespace rules {

int knownLanguage(int language) {
  return language >= 0 && language < kLanguageCount ? language : static_cast<int>(GameLanguage::English);
}

void setLanguage(GameData& data, int language) {
  data.confLang = knownLanguage(language);
}

void setPlayerCountry(GameData& data, int countryId) {
  // An unknown country becomes row 0.
  data.playerCountryId = countryId >= 0 && countryId < kRaidCountryCount ? countryId : 0;
}

void nextScrollSpeed(GameData& data) {
  // The speeds run 1, 2, 3 and back to 1.
  data.set(data.scrolSpd, static_cast<std::int16_t>(data.scrolSpd < kFastestScroll ? data.scrolSpd + 1 : 1));
}

void nextLanguage(GameData& data) {
  // The remainder leads from the last language back to number 0.
  data.set(data.confLang, (data.confLang + 1) % kLanguageCount);
}

void toggle(GameData& data, bool& option) {
  // The option is passed by reference, so it must be a field of the saved data.
  data.set(option, !option);
}

bool mustAcceptTerms(const GameData& data) {
  return static_cast<GameLanguage>(data.confLang) == GameLanguage::Korean && !data.isacessterms;
}

}  // namespace rules

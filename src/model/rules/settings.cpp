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
  data.playerCountryId = countryId >= 0 && countryId < kRaidCountryCount ? countryId : 0;
}

}  // namespace rules

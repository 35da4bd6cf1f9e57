#pragma once

#include <array>
#include <string_view>

/// The languages of the game. The numbers are those of the saved setting "confLang".
enum class GameLanguage {
  Korean,
  English,
  Japanese,
  French,
  Russian,
  Portuguese,
  German,
  Spanish,
  Thai,
  Italian,
  Indonesian,
  Vietnamese,
  Arabic,
  TraditionalChinese,
  SimplifiedChinese,
};

inline constexpr int kLanguageCount = static_cast<int>(GameLanguage::SimplifiedChinese) + 1;

// The locale codes of the languages, by number.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes{
    "ko", "en", "ja", "fr", "ru", "pt", "de", "es", "th", "it", "id", "vi", "ar", "zh_TW", "zh_CN"};

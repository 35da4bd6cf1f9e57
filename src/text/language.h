#pragma once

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

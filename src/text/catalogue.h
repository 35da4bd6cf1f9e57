#pragma once

#include <array>
#include <vector>

/// The numbered texts of the current language. A slot has the same meaning in every language, so
/// no screen knows which one is loaded. Screens read it through `tr` in "text/text.h".
class GAME_INFO_TEXT {
 public:
  static constexpr int kSlotCount = 810;
  static constexpr int kSlotBytes = 1000;

  /// Loads the texts of a `GameLanguage` number. Any other number keeps the texts as they are.
  void textsetting(int language);

  /// The text of a slot, or the marker of slot 0 for a number outside the table. The pointer stays
  /// valid as long as the catalogue, and follows a change of language.
  [[nodiscard]] const char* Get_Text(int id) const;

 private:
  void store(int id, const char* text);

  std::vector<std::array<char, kSlotBytes>> slots_{kSlotCount};
};

extern GAME_INFO_TEXT g_TEXT;

/*
 * Keeps the current language's texts in fixed-size slots, which textsetting overwrites in place,
 * so pointers from Get_Text survive a change of language.
 */
#include "text/catalogue.h"

#include <string_view>

#include "text/translations.h"

namespace {

constexpr int kMarkerSlot = 0;
constexpr const char* kMarker = "!#$%&?#!";

// store does not check its slot number; this keeps the loading loop inside the table.
static_assert(text::kLastSlot < GAME_INFO_TEXT::kSlotCount);

}  // namespace

GAME_INFO_TEXT g_TEXT;

void GAME_INFO_TEXT::textsetting(int language) {
  store(kMarkerSlot, kMarker);
  if (language < 0 || language >= kLanguageCount) {
    return;
  }
  int id = kMarkerSlot;
  for (const char* text : text::kTranslations[language]) {
    store(++id, text);
  }
}

const char* GAME_INFO_TEXT::Get_Text(int id) const {
  return slots_[id >= 0 && id < kSlotCount ? id : kMarkerSlot].data();
}

void GAME_INFO_TEXT::store(int id, const char* text) {
  auto& slot = slots_[id];
  // Copies at most 999 bytes, leaving one for the terminator.
  const auto length = std::string_view(text).copy(slot.data(), slot.size() - 1);
  slot[length] = '\0';
}

#pragma once

#include <array>

#include "text/language.h"
#include "text/slots.h"

namespace text {

/// The texts of slots 1 to `kLastSlot` in one language.
using Translation = std::array<const char*, kLastSlot>;

/// Indexed by `GameLanguage`. The build generates it from the PO files in assets/text.
extern const std::array<Translation, kLanguageCount> kTranslations;

}  // namespace text

#pragma once

#include <string>
#include <vector>

#include "po_file.h"

namespace bake {

/// The header with `Text` and `Format`. It holds no wording, so that editing a text leaves it alone.
[[nodiscard]] std::string generateSlots(const Messages& source);

/// The source file that defines `text::kTranslations`.
[[nodiscard]] std::string generateTranslations(const std::vector<Messages>& languages);

}  // namespace bake

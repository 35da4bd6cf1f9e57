#pragma once

#include <string>
#include <vector>

#include "po_file.h"

namespace bake {

/// The printf conversions of a format in order, such as "%d" and "%3.0f". A "%" that begins none
/// of the kinds that the game passes is listed as "%".
[[nodiscard]] std::vector<std::string> conversionsOf(const std::string& format);

/// What keeps the English file from serving as the source of slots and names; empty if nothing.
[[nodiscard]] std::vector<std::string> checkSource(const Messages& source);

/// What keeps a language from being built into the game; empty if nothing.
[[nodiscard]] std::vector<std::string> checkTranslation(const Messages& source, const Messages& translation);

}  // namespace bake

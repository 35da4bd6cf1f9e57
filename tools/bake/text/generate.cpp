#include "generate.h"

#include <string_view>

#include <fmt/format.h>

#include "checks.h"

namespace bake {
namespace {

constexpr std::string_view kSlotsFile = R"(// Generated from assets/text/en.po. Do not edit.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/format_slot.h"

enum class Text {{
{}}};

struct Format {{
{}}};

namespace text {{
inline constexpr int kLastSlot = {};
}}
)";

constexpr std::string_view kTranslationsFile = R"(// Generated from assets/text. Do not edit.
#include "text/translations.h"

constinit const std::array<text::Translation, kLanguageCount> text::kTranslations = std::array{{
{}}};
)";

std::string_view parameterType(std::string_view conversion) {
  if (conversion.ends_with("ld")) {
    return "std::int64_t";
  }
  if (conversion.ends_with('d')) {
    return "int";
  }
  return conversion.ends_with('f') ? "double" : "std::string_view";
}

std::string formatConstant(int slot, const Message& message) {
  std::vector<std::string_view> types;
  for (const std::string& conversion : conversionsOf(message.english)) {
    types.push_back(parameterType(conversion));
  }
  return fmt::format("  static constexpr text::FormatSlot<{}> {}{{{}}};\n", fmt::join(types, ", "),
                     message.name, slot);
}

/// Everything but plain ASCII is escaped, so the compiler's idea of the encoding does not matter.
std::string stringLiteral(const std::string& text) {
  std::string literal = "\"";
  for (const unsigned char byte : text) {
    if (byte < ' ' || byte > '~' || byte == '"' || byte == '\\' || byte == '?') {
      literal += fmt::format("\\{:03o}", byte);
    } else {
      literal += static_cast<char>(byte);
    }
  }
  return literal + '"';
}

}  // namespace

std::string generateSlots(const Messages& source) {
  std::string texts;
  std::string formats;
  for (const auto& [slot, message] : source) {
    if (message.isFormat) {
      formats += formatConstant(slot, message);
    } else {
      texts += fmt::format("  {} = {},\n", message.name, slot);
    }
  }
  return fmt::format(kSlotsFile, texts, formats, source.size());
}

std::string generateTranslations(const std::vector<Messages>& languages) {
  std::string tables;
  for (const Messages& language : languages) {
    tables += "  Translation{\n";
    for (const auto& [slot, message] : language) {
      tables += fmt::format("    {},\n", stringLiteral(message.text));
    }
    tables += "  },\n";
  }
  return fmt::format(kTranslationsFile, tables);
}

}  // namespace bake

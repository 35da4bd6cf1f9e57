/*
 * Keeps an element's attributes until somebody takes them. Taking removes the entry, so markup
 * writes only what nobody has claimed, and has to be called after the takes.
 */
#include "bake/art/attributes.h"

#include <fmt/format.h>

#include "bake/art/error.h"
#include "bake/art/value.h"

namespace bake {

std::optional<std::string> Attributes::take(const std::string& name) {
  // An absent name gives an empty node, and so nullopt.
  auto entry = values_.extract(name);
  return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

std::string Attributes::take(const std::string& name, std::string_view fallback) {
  return take(name).value_or(std::string(fallback));
}

std::string Attributes::takeRequired(const std::string& name) {
  std::optional<std::string> value = take(name);
  // Only a missing attribute is refused here; one with an empty value passes.
  if (!value) {
    throw Error(fmt::format("'{}' is missing", name));
  }
  return std::move(*value);
}

double Attributes::takeNumber(const std::string& name, double fallback) {
  const std::optional<std::string> value = take(name);
  // The fallback serves only a missing attribute; a value that is present goes to readNumbers
  // whatever it holds.
  return value ? readNumbers(*value, 1, 1).front() : fallback;
}

std::string Attributes::markup() const {
  std::string text;
  // The map is sorted by name, so the same attributes give the same text in whatever order they
  // were set.
  for (const auto& [name, value] : values_) {
    text += fmt::format(R"( {}="{}")", name, escapeXml(value));
  }
  return text;
}

std::string escapeXml(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    // The values stand between double quotes, so an apostrophe or a > can stay as it is.
    switch (character) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += character;
    }
  }
  return escaped;
}

}  // namespace bake

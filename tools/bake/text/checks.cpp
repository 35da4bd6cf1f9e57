/*
 * Finds what is wrong with the English messages and with a translation, and returns the faults as
 * lines of text instead of stopping at the first. Both checks walk the English slots in ascending
 * order and rely on conversionsOf to compare or vet formats.
 */
#include "checks.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

#include <fmt/core.h>

namespace bake {
namespace {

/// A slot of the game's catalogue holds this much and a terminating zero.
constexpr std::size_t kMaxTextBytes = 999;

/// The length of the conversion at the start of `text`, or 1 for a lone "%".
std::size_t conversionLength(std::string_view text) {
  // The search starts behind the "%". For "%3.0f" it stops at index 4, so the length is 5; if
  // nothing follows the digits, the rest is empty and matches no kind.
  const std::size_t kindAt = std::min(text.find_first_not_of("0123456789.", 1), text.size());
  for (const std::string_view kind : {"d", "ld", "f", "s"}) {
    if (text.substr(kindAt).starts_with(kind)) {
      return kindAt + kind.size();
    }
  }
  return 1;
}

// An empty name fails as well, since name[0] is then the terminating zero.
bool isName(const std::string& name) {
  return std::isupper(static_cast<unsigned char>(name[0])) != 0 &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); });
}

bool hasLonePercent(const std::string& format) {
  const auto conversions = conversionsOf(format);
  return std::count(conversions.begin(), conversions.end(), "%") > 0;
}

/// Empty if the translation is sound.
std::string_view faultOf(const Message& source, const Message& translation) {
  // The first fault found hides the later ones, so a slot gets at most one line.
  if (translation.text.empty()) {
    return "not translated";
  }
  if (translation.isFuzzy || translation.english != source.english) {
    return "out of date with the English text";
  }
  // This counts bytes, so a character encoded in two bytes counts twice.
  if (translation.text.size() > kMaxTextBytes) {
    return "too long";
  }
  // Order and width matter too: "%d %s" differs from "%s %d", and "%3d" from "%d".
  if (source.isFormat && conversionsOf(translation.text) != conversionsOf(source.english)) {
    return "conversions differ from the English text";
  }
  return {};
}

void report(std::vector<std::string>& faults, int slot, std::string_view fault) {
  faults.push_back(fmt::format("slot {}: {}", slot, fault));
}

}  // namespace

std::vector<std::string> conversionsOf(const std::string& format) {
  std::vector<std::string> conversions;
  // The search goes on right behind the "%", so "%%" yields two entries of "%", which checkSource
  // rejects in a format.
  for (auto at = format.find('%'); at != std::string::npos; at = format.find('%', at + 1)) {
    conversions.push_back(format.substr(at, conversionLength(format.substr(at))));
  }
  return conversions;
}

std::vector<std::string> checkSource(const Messages& source) {
  std::vector<std::string> faults;
  std::set<std::string> names;
  for (const auto& [slot, message] : source) {
    // generateSlots takes the number of messages for the last slot, and generateTranslations
    // writes texts by position, so slots must run from 1 without gaps. A gap gives one line: 1, 2,
    // 5 reports 4.
    if (slot > 1 && !source.contains(slot - 1)) {
      report(faults, slot - 1, "missing");
    }
    if (!isName(message.name) || !names.insert(message.name).second) {
      report(faults, slot, "needs a CamelCase name of its own");
    }
    if (message.isFormat && hasLonePercent(message.english)) {
      report(faults, slot, "unsupported conversion");
    }
  }
  return faults;
}

std::vector<std::string> checkTranslation(const Messages& source, const Messages& translation) {
  std::vector<std::string> faults;
  for (const auto& [slot, message] : source) {
    const auto found = translation.find(slot);
    const auto fault = found == translation.end() ? "missing" : faultOf(message, found->second);
    if (!fault.empty()) {
      report(faults, slot, fault);
    }
  }
  for (const auto& [slot, message] : translation) {
    if (!source.contains(slot)) {
      report(faults, slot, "not in the English file");
    }
  }
  return faults;
}

}  // namespace bake

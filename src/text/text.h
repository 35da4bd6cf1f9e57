#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "text/format_slot.h"
#include "text/slots.h"

namespace text {

using FormatValue = std::variant<int, std::int64_t, double, std::string_view>;

/// A value that a format's parameter can hold without loss.
template <typename Value, typename Parameter>
concept Fits = requires(const Value& value) {
  Parameter{value};
};

[[nodiscard]] std::string formatSlot(int number, std::initializer_list<FormatValue> values);

}  // namespace text

/// The text at `index` in a run of slots, as in `Text::Sunday + weekDay`.
[[nodiscard]] constexpr Text operator+(Text first, int index) {
  return static_cast<Text>(static_cast<int>(first) + index);
}

/// A text in the current language.
[[nodiscard]] std::string tr(Text slot);

/// A format in the current language, filled in: `tr(Format::FleetNumber, 2)`.
template <typename... Parameters, typename... Values>
requires(sizeof...(Values) == sizeof...(Parameters) && (text::Fits<Values, Parameters> && ...))
    [[nodiscard]] std::string tr(text::FormatSlot<Parameters...> slot, const Values&... values) {
  return text::formatSlot(slot.number, {Parameters{values}...});
}

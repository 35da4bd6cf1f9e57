#pragma once

namespace text {

/// A slot whose text is a printf format, with the types of the values that it takes. It is not a
/// `Text`, so a format cannot be shown raw and a plain text cannot be formatted.
template <typename... Parameters>
struct FormatSlot {
  int number;
};

}  // namespace text

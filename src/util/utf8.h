#pragma once

#include <string>
#include <string_view>

namespace util {

// Each byte that belongs to no valid UTF-8 sequence becomes U+FFFD.
[[nodiscard]] std::u16string toUtf16(std::string_view utf8);

// Each unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string toUtf8(std::u16string_view utf16);

}  // namespace util

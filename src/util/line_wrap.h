#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace util {

// Breaks UTF-8 text into lines of at most `columns` characters, between words where it can. A word longer
// than a line, such as a path, breaks after its last slash that fits, or else at the width. Line breaks of
// the text stay; the spaces at a new break go.
[[nodiscard]] std::string wrapLines(std::string_view text, std::size_t columns);

}  // namespace util

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace util {

// Breaks UTF-8 text into lines of at most `columns` characters, between words where it can. A word longer
// than a line, such as a path, breaks after its last slash that fits, or else at the width. Line breaks of
// the text stay; the spaces at a new break go.
[[nodiscard]] std::string wrapLines(std::string_view text, std::size_t columns);

// The text with each word longer than `most` characters, such as a long path, cut in its middle: its start
// and its end stay, with an ellipsis between, and the three together are `most` characters long. Words
// are what lies between spaces and line breaks, and are cut between characters.
[[nodiscard]] std::string shortenLongWords(std::string_view text, std::size_t most);

// A text of more than `most` lines, such as one that names a long path with spaces in it, keeps its first
// and its last lines, `most` in all with a line of an ellipsis between them; a shorter text comes back as
// it is.
[[nodiscard]] std::string firstAndLastLines(std::string_view text, std::size_t most);

// What a box of `lines` lines of `columns` characters can show of UTF-8 text: the lines after the last go,
// and a longer line is cut between characters. A text within the box comes back as it is.
[[nodiscard]] std::string firstLines(std::string_view text, std::size_t lines, std::size_t columns);

}  // namespace util

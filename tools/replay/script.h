#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace replay {

// The script makes no sense.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The game did not do what the script expects.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Word {
  std::string text;
  bool isQuoted = false;
};

// Cuts a line at its blanks. A text in double quotes is one word, and knows \n, \" and \\.
[[nodiscard]] std::vector<Word> splitWords(std::string_view line);

// The text as a script would write it.
[[nodiscard]] std::string quote(std::string_view text);

// "tutorial{0..2}" gives tutorial0, tutorial1 and tutorial2, and "a{0..1}b{0..1}" all four names.
[[nodiscard]] std::vector<std::string> expandRanges(const std::string& name);

// Seconds of the Unix epoch for a time in UTC, written as 2026-01-07T12:00:00.
[[nodiscard]] std::int64_t parseTime(const std::string& text);

[[nodiscard]] bool parseFlag(std::string_view text);

template <typename Number>
[[nodiscard]] Number parseNumber(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end || text.find_first_of("nN") != std::string_view::npos) {
    throw ScriptError(quote(text) + " is not a number that fits here");
  }
  return number;
}

// What follows a command's name on its line.
struct Arguments {
  std::vector<Word> words;

  [[nodiscard]] std::size_t size() const { return words.size(); }
  [[nodiscard]] const std::string& text(std::size_t index) const { return words.at(index).text; }
  [[nodiscard]] std::vector<std::string> textsFrom(std::size_t index) const;

  template <typename Number = int>
  [[nodiscard]] Number number(std::size_t index) const {
    return parseNumber<Number>(text(index));
  }
};

}  // namespace replay

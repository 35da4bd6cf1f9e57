/*
 * Cuts script lines into words and turns words into names, times and flags, throwing ScriptError
 * for what it cannot read. The functions that take words share one view of the line: each removes
 * what it has read from the front, so the next starts right behind it. Quoting writes the same
 * escapes that the reading of quoted words undoes.
 */
#include "replay/script.h"

#include <ctime>

namespace replay {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// Limits the last number and not the count, so one range gives at most 10001 names, from 0 to
// 10000.
constexpr int kLongestRange = 10000;

char takeCharacter(std::string_view& rest) {
  if (rest.empty()) {
    throw ScriptError("a text lacks its closing quote");
  }
  const char first = rest.front();
  rest.remove_prefix(1);
  return first;
}

char unescape(char letter) {
  if (letter != 'n' && letter != '"' && letter != '\\') {
    throw ScriptError(std::string("unknown escape \\") + letter);
  }
  return letter == 'n' ? '\n' : letter;
}

Word takeQuoted(std::string_view& rest) {
  Word word{.isQuoted = true};
  rest.remove_prefix(1);
  // A backslash takes the next character along with it, so an escaped quote never reaches the
  // loop's test and does not end the text.
  for (char next = takeCharacter(rest); next != '"'; next = takeCharacter(rest)) {
    word.text += next == '\\' ? unescape(takeCharacter(rest)) : next;
  }
  return word;
}

Word takePlain(std::string_view& rest) {
  // Without a further blank the word runs to the end of the line.
  Word word{std::string(rest.substr(0, rest.find_first_of(kBlanks)))};
  rest.remove_prefix(word.text.size());
  return word;
}

}  // namespace

std::vector<Word> splitWords(std::string_view line) {
  std::vector<Word> words;
  while (line.find_first_not_of(kBlanks) != std::string_view::npos) {
    line.remove_prefix(line.find_first_not_of(kBlanks));
    words.push_back(line.front() == '"' ? takeQuoted(line) : takePlain(line));
  }
  return words;
}

std::string quote(std::string_view text) {
  std::string result = "\"";
  for (const char letter : text) {
    if (letter == '\n' || letter == '"' || letter == '\\') {
      result += '\\';
    }
    result += letter == '\n' ? 'n' : letter;
  }
  return result + '"';
}

// A search that starts from npos finds nothing, so the one test of close covers a missing brace or
// missing dots. The part behind the brace is expanded by recursion, so the last range changes
// fastest: a{0..1}b{0..1} gives a0b0, a0b1, a1b0, a1b1.
std::vector<std::string> expandRanges(const std::string& name) {
  const std::size_t open = name.find('{');
  const std::size_t dots = name.find("..", open);
  const std::size_t close = name.find('}', dots);
  if (close == std::string::npos) {
    return {name};
  }
  const auto first = parseNumber<std::int64_t>(name.substr(open + 1, dots - open - 1));
  const auto last = parseNumber<std::int64_t>(name.substr(dots + 2, close - dots - 2));
  if (first < 0 || last < first || last > kLongestRange) {
    throw ScriptError("the range in " + name + " is empty or too long");
  }
  std::vector<std::string> names;
  for (auto number = first; number <= last; ++number) {
    for (const std::string& ending : expandRanges(name.substr(close + 1))) {
      names.push_back(name.substr(0, open) + std::to_string(number) + ending);
    }
  }
  return names;
}

std::int64_t parseTime(const std::string& text) {
  std::tm time{};
  const char* const end = ::strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
  // Text left over behind the seconds is refused too.
  if (end == nullptr || *end != '\0') {
    throw ScriptError(quote(text) + " is not a time like 2026-01-07T12:00:00");
  }
  // Takes the fields as UTC whatever the zone of the machine, so midnight one day after the epoch
  // gives 86400.
  return ::timegm(&time);
}

bool parseFlag(std::string_view text) {
  if (text != "true" && text != "false" && text != "1" && text != "0") {
    throw ScriptError(quote(text) + " is neither true nor false");
  }
  return text == "true" || text == "1";
}

// An index at or past the end gives an empty list, where text would throw.
std::vector<std::string> Arguments::textsFrom(std::size_t index) const {
  std::vector<std::string> texts;
  for (; index < words.size(); ++index) {
    texts.push_back(words[index].text);
  }
  return texts;
}

}  // namespace replay

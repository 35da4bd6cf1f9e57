#include "assets/source_names.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/action.h"

namespace assets {
namespace {

const std::regex kQuoted(R"re("([^"\s]*\.(png|jpg|plist|wav|mp3))")re");
const std::regex kCountedFrames(R"re(frameNames\("([^"]+)",\s*(\d+),\s*(\d+)\))re");

bool isComment(const std::string& line) {
  const auto start = line.find_first_not_of(' ');
  return start != std::string::npos && line.compare(start, 2, "//") == 0;
}

// Whether the text before a position ends in a '+': what is quoted there ends a name. So does what
// starts with an underscore.
bool isJoined(const std::string& line, std::size_t position) {
  if (position == 0) {
    return false;
  }
  const auto before = line.find_last_not_of(' ', position - 1);
  return before != std::string::npos && line[before] == '+';
}

void scanLine(const std::string& line, SourceNames& names) {
  for (std::sregex_iterator found(line.begin(), line.end(), kQuoted), end; found != end; ++found) {
    const std::string name = (*found)[1];
    if (name.front() == '.') {
      continue;  // an extension that some check looks for, not a name
    }
    if (isJoined(line, found->position()) || name.front() == '_') {
      names.patterns.insert("{}" + name);
    } else {
      (name.find('{') == std::string::npos ? names.fixed : names.patterns).insert(name);
    }
  }
  for (std::sregex_iterator found(line.begin(), line.end(), kCountedFrames), end; found != end; ++found) {
    names.animations.push_back(
        engine::frameNames((*found)[1].str(), std::stoi((*found)[2]), std::stoi((*found)[3])));
  }
}

// A pattern as a regular expression: each {...} stands for some text, and so does each {{...}}, which a
// pattern for a pattern leaves to be filled in later.
std::regex asExpression(const std::string& pattern) {
  std::string expression;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    if (pattern[at] == '{') {
      expression += ".+";
      at = pattern.find('}', at);
      at += pattern.compare(at, 2, "}}") == 0 ? 1 : 0;
    } else {
      expression +=
          std::string(std::isalnum(pattern[at]) != 0 || pattern[at] == '_' ? "" : "\\") + pattern[at];
    }
  }
  return std::regex(expression);
}

}  // namespace

SourceNames scanSources(const std::string& folder) {
  SourceNames names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") {
      continue;
    }
    std::ifstream source(entry.path());
    for (std::string line; std::getline(source, line);) {
      if (!isComment(line)) {
        scanLine(line, names);
      }
    }
  }
  return names;
}

bool fits(const std::string& name, const std::string& pattern) {
  return std::regex_match(name, asExpression(pattern));
}

}  // namespace assets

#pragma once

#include <map>
#include <string>
#include <vector>

#include "bridge/host.h"

// A host that notes each call as "name argument...", and has only the methods that it is given answers for.
class RecordingHost : public bridge::Host {
 public:
  std::optional<bridge::Value> call(bridge::Method method, bridge::Arguments arguments) override {
    std::string line = bridge::describe(method).name;
    for (const bridge::Value& argument : arguments) {
      line += ' ' + std::visit([](const auto& value) { return word(value); }, argument);
    }
    calls.push_back(line);
    const auto answer = answers.find(method);
    return answer == answers.end() ? std::nullopt : std::optional(answer->second);
  }

  std::map<bridge::Method, bridge::Value> answers;
  std::vector<std::string> calls;

 private:
  static std::string word(bridge::Done) { return {}; }
  static std::string word(const std::string& text) { return text; }
  static std::string word(std::int64_t number) { return std::to_string(number); }
};

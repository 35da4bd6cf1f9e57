/*
 * Records the game's host calls and answers them. The store beneath gets each call first, and one
 * that it answers is not recorded; any other is kept as words.
 */
#include "replay/recording_host.h"

#include <fmt/core.h>

#include "replay/script.h"

namespace replay {
namespace {

struct AsWord {
  std::string operator()(bridge::Done) const { return {}; }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

// Signatures end in the return type, so "(I)V" matches ")V"; the bracket keeps a parameter type
// from matching.
bool returns(const bridge::MethodInfo& method, std::string_view type) {
  return std::string_view(method.signature).ends_with(type);
}

}  // namespace

const bridge::MethodInfo& methodNamed(const std::string& name) {
  for (const bridge::MethodInfo& method : bridge::allMethods()) {
    if (method.name == name) {
      return method;
    }
  }
  throw ScriptError("the host has no method " + name);
}

std::optional<bridge::Value> RecordingHost::call(bridge::Method method, bridge::Arguments arguments) {
  if (auto stored = StoringHost::call(method, arguments)) {
    return stored;
  }
  const bridge::MethodInfo& info = bridge::describe(method);
  Call& recorded = calls_.emplace_back(1, info.name);
  for (const bridge::Value& argument : arguments) {
    recorded.push_back(std::visit(AsWord(), argument));
  }
  if (returns(info, ")V")) {
    return bridge::Done();
  }
  const auto known = answers_.find(method);
  // Without an answer the caller gets nullopt, yet the call has been recorded.
  return known == answers_.end() ? std::nullopt : std::optional(known->second);
}

void RecordingHost::answer(const std::string& methodName, const std::string& value) {
  const bridge::MethodInfo& method = methodNamed(methodName);
  if (returns(method, ")Z")) {
    // Answers are stored in the type that the method returns. They outlast a new start, since
    // forget clears just the calls.
    answers_[method.method] = parseFlag(value);
  } else if (returns(method, ")Ljava/lang/String;")) {
    answers_[method.method] = value;
  } else {
    throw ScriptError(methodName + " takes no answer");
  }
}

}  // namespace replay

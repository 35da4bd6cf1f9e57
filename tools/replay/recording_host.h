#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/storing_host.h"

namespace replay {

// A host that keeps the 64-bit store and notes every other call. It accepts each request and does nothing
// about it, and leaves a question at the game's default until it is given an answer.
class RecordingHost : public app::StoringHost {
 public:
  // The method's name, then its arguments.
  using Call = std::vector<std::string>;

  using StoringHost::StoringHost;

  std::optional<bridge::Value> call(bridge::Method method, bridge::Arguments arguments) override;

  // Throws ScriptError unless the method is a question that takes such an answer.
  void answer(const std::string& methodName, const std::string& value);

  [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
  void forget() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  std::map<bridge::Method, bridge::Value> answers_;
};

// Throws ScriptError if hosts have no such method.
const bridge::MethodInfo& methodNamed(const std::string& name);

}  // namespace replay

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform.h"

namespace replay {

// Stands in for the network. A request is over by the next frame, and fails unless it has an answer.
class ScriptedServer : public engine::HttpClient {
 public:
  // From now on, requests whose address holds that text get this body.
  void answer(const std::string& partOfUrl, std::string body) { bodies_[partOfUrl] = std::move(body); }
  void dropRequests() { waiting_.clear(); }

  // Delivers all of them whatever the time, as a replay must not hang on how fast the machine is.
  void deliverAnswers(std::chrono::steady_clock::time_point /*until*/) override;

 private:
  void send(const std::string& url, std::optional<std::chrono::milliseconds> timeLimit,
            Completion completion) override;
  [[nodiscard]] engine::HttpResponse responseTo(const std::string& url) const;

  std::map<std::string, std::string> bodies_;
  std::vector<std::pair<std::string, Completion>> waiting_;
};

}  // namespace replay

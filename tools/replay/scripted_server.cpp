/*
 * Queues each request until the next delivery, then completes it with the body set for its
 * address.
 */
#include "replay/scripted_server.h"

namespace replay {

void ScriptedServer::send(const std::string& url, std::optional<std::chrono::milliseconds> /*timeLimit*/,
                          Completion completion) {
  waiting_.emplace_back(url, std::move(completion));
}

void ScriptedServer::deliverAnswers(std::chrono::steady_clock::time_point /*until*/) {
  // The list is emptied first, so a request sent by a completion waits for the next delivery and
  // does not disturb this loop.
  for (const auto& [url, completion] : std::exchange(waiting_, {})) {
    completion(responseTo(url));
  }
}

engine::HttpResponse ScriptedServer::responseTo(const std::string& url) const {
  constexpr int kOk = 200;
  // The map is sorted, so of several matching texts the alphabetically first wins.
  for (const auto& [partOfUrl, body] : bodies_) {
    if (url.find(partOfUrl) != std::string::npos) {
      return {.received = true, .status = kOk, .body = body};
    }
  }
  return {};
}

}  // namespace replay

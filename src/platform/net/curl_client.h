#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/platform.h"

namespace platform {

struct HttpLimits {
  std::chrono::milliseconds connect{3000};
  std::chrono::milliseconds total{8000};
  std::size_t bodyBytes = engine::kMostBodyBytes;
  // The others wait their turn in the order they were asked for, holding no connection, file or memory
  // but their address and completion.
  std::size_t transfersAtOnce = 6;
};

// HTTP GET through libcurl. It speaks http and https alone, also after a redirect, and verifies
// certificates. All transfers share one thread, which the first request starts. Destroying the client
// abandons the open and waiting requests at once, whatever the servers do, and runs none of their
// completions.
class CurlClient : public engine::HttpClient {
 public:
  explicit CurlClient(const HttpLimits& limits = {});
  ~CurlClient() override;

  void deliverAnswers(std::chrono::steady_clock::time_point until) override;

 private:
  void send(const std::string& url, std::optional<std::chrono::milliseconds> timeLimit,
            Completion completion) override;

  class Worker;

  HttpLimits limits_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform

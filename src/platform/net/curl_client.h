#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/platform.h"
#include "platform/net/name_lookups.h"
#include "platform/net/proxies.h"

namespace platform {

struct HttpLimits {
  std::chrono::milliseconds connect{3000};  // from the start of the name lookup
  std::chrono::milliseconds total{8000};    // from the sending, waiting included
  std::size_t bodyBytes = engine::kMostBodyBytes;
  // The others wait their turn in the order they were asked for, holding no connection, file or memory
  // but their address and completion. A name lookup holds its place until it really ends, even after its
  // request has given up on it, so that lookups which never answer cannot pile up threads and sockets.
  std::size_t transfersAtOnce = 6;
};

// HTTP GET through libcurl. It speaks http and https alone, also after a redirect, and verifies
// certificates. All transfers share one thread, which the first request starts; names are looked up
// beside it, never by libcurl. Through a proxy, only the proxy's name is looked up, and the target's too
// where the proxy takes an address. Destroying the client abandons the open and waiting requests and the
// lookups at once, whatever the servers and the lookups do, and runs none of their completions.
class CurlClient : public engine::HttpClient {
 public:
  explicit CurlClient(const HttpLimits& limits = {}, Resolver lookUp = lookUpAddresses,
                      ProxySettings proxies = proxiesOfTheEnvironment());
  ~CurlClient() override;

  void deliverAnswers(std::chrono::steady_clock::time_point until) override;

 private:
  void send(const std::string& url, std::optional<std::chrono::milliseconds> timeLimit,
            Completion completion) override;

  class Worker;

  HttpLimits limits_;
  Resolver lookUp_;
  ProxySettings proxies_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform

#pragma once

// Name lookups on threads of their own, for a client of the network that must never wait for one.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Looks a host name up and gives its addresses as text, such as "192.0.2.1" or "::1", none when it has
// none. It may take any time: each lookup runs on a thread of its own, which may outlive the client.
using Resolver = std::function<std::vector<std::string>(const std::string& host)>;

// The system's own lookup.
std::vector<std::string> lookUpAddresses(const std::string& host);

// Where a URL leads: its scheme, the host as libcurl would look it up, and the port.
struct Target {
  std::string scheme;
  std::string host;
  std::string port;

  // An address written out, which libcurl never looks up.
  [[nodiscard]] bool isAddress() const;
  // The entry that hands libcurl these addresses for the target, so that it looks nothing up itself;
  // none when none of them can be handed over.
  [[nodiscard]] std::optional<std::string> resolveEntry(const std::vector<std::string>& addresses) const;
};

// Nothing for a URL that is not of http or https.
std::optional<Target> targetOf(const std::string& url);
// A URL read as libcurl reads it with those flags of curl_url_set, its scheme in lower case and its port
// empty where it gives none; nothing for one that it cannot read.
std::optional<Target> partsOf(const std::string& url, unsigned int flags);

struct LookedUp {
  std::uint64_t id = 0;
  std::vector<std::string> addresses;
};

// The lookups under way, shared with their threads. A lookup holds its place from its start until its
// answer is taken, or, when nobody waits for it any more, until its thread ends.
class Lookups {
 public:
  // Called from a lookup's thread when its answer is there.
  explicit Lookups(std::function<void()> wake) : wake_(std::move(wake)) {}

  // Looks the host up on a thread that holds only the lookups and a copy of the resolver; false when no
  // thread could be had.
  static bool start(const std::shared_ptr<Lookups>& lookups, std::uint64_t id, const std::string& host,
                    const Resolver& resolve);
  // The answers that have come, each once.
  [[nodiscard]] std::deque<LookedUp> take();
  [[nodiscard]] std::size_t held() const;
  // From now on the answers are dropped, and nobody is woken.
  void close();

 private:
  void finish(LookedUp looked);

  mutable std::mutex mutex_;
  std::size_t running_ = 0;
  std::deque<LookedUp> answered_;
  std::function<void()> wake_;
};

}  // namespace platform

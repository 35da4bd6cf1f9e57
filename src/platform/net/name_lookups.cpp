/*
 * Splits URLs into scheme, host and port, resolves names through the system, and writes the
 * results as entries that spare libcurl a lookup. Lookups runs the resolver on detached threads
 * that share its ownership; one mutex guards the count of running threads, the queue of answers
 * and the wake callback. An answer waits in the queue until the client takes it, and closing
 * clears both queue and callback while threads may still run.
 */
#include "platform/net/name_lookups.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netdb.h>
#include <sys/socket.h>

#include "platform/c_handle.h"

namespace platform {
namespace {

using UrlParts = CHandle<CURLU, curl_url_cleanup>;

std::optional<std::string> partOf(const UrlParts& parts, CURLUPart part, unsigned int flags) {
  char* text = nullptr;
  if (curl_url_get(parts.get(), part, &text, flags) != CURLUE_OK) {
    return std::nullopt;
  }
  // libcurl allocates the text and leaves it to the caller to free, so the returned string is a
  // copy.
  const CHandle<char, curl_free> owned(text);
  return std::string(text);
}

// Written as libcurl takes it in a resolve entry; none for an address scoped to one interface.
std::optional<std::string> entryAddress(const std::string& address) {
  if (address.empty() || address.find('%') != std::string::npos) {
    return std::nullopt;
  }
  // A colon marks an IPv6 address, which needs brackets: "::1" becomes "[::1]".
  return address.find(':') == std::string::npos ? address : '[' + address + ']';
}

}  // namespace

std::vector<std::string> lookUpAddresses(const std::string& host) {
  // One socket type keeps the same address from coming back once per type.
  const addrinfo hints{.ai_flags = AI_ADDRCONFIG, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) {
    return {};
  }
  const CHandle<addrinfo, ::freeaddrinfo> owned(found);
  std::vector<std::string> addresses;
  for (const addrinfo* each = found; each != nullptr; each = each->ai_next) {
    char text[NI_MAXHOST] = {};
    // NI_NUMERICHOST writes the address itself, with no reverse lookup.
    if (::getnameinfo(each->ai_addr, each->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text);
    }
  }
  return addresses;
}

bool Target::isAddress() const {
  in_addr address{};
  return host.starts_with('[') || ::inet_pton(AF_INET, host.c_str(), &address) == 1;
}

std::optional<std::string> Target::resolveEntry(const std::vector<std::string>& addresses) const {
  std::string written;
  for (const std::string& address : addresses) {
    if (const auto each = entryAddress(address)) {
      written += (written.empty() ? "" : ",") + *each;
    }
  }
  if (written.empty()) {
    return std::nullopt;
  }
  return host + ':' + port + ':' + written;
}

std::optional<Target> partsOf(const std::string& url, unsigned int flags) {
  const UrlParts parts(curl_url());
  if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), flags) != CURLUE_OK) {
    return std::nullopt;
  }
  auto scheme = partOf(parts, CURLUPART_SCHEME, 0);
  auto host = partOf(parts, CURLUPART_HOST, CURLU_PUNYCODE);
  if (!scheme || !host || host->empty()) {
    return std::nullopt;
  }
  // std::tolower is undefined for negative values, hence the unsigned char.
  std::ranges::transform(*scheme, scheme->begin(), [](unsigned char letter) { return std::tolower(letter); });
  return Target{.scheme = std::move(*scheme),
                .host = std::move(*host),
                .port = partOf(parts, CURLUPART_PORT, 0).value_or("")};
}

std::optional<Target> targetOf(const std::string& url) {
  std::optional<Target> target = partsOf(url, 0);
  if (!target || (target->scheme != "http" && target->scheme != "https")) {
    return std::nullopt;
  }
  if (target->port.empty()) {
    target->port = target->scheme == "http" ? "80" : "443";
  }
  return target;
}

bool Lookups::start(const std::shared_ptr<Lookups>& lookups, std::uint64_t id, const std::string& host,
                    const Resolver& resolve) {
  {
    const std::scoped_lock lock(lookups->mutex_);
    // Counted before the thread exists, since a quick lookup could otherwise reach finish() first
    // and take the unsigned count below zero.
    ++lookups->running_;
  }
  try {
    std::thread([lookups, id, host, resolve] {
      lookups->finish({.id = id, .addresses = resolve(host)});
    }).detach();
    return true;
  } catch (const std::system_error&) {
    const std::scoped_lock lock(lookups->mutex_);
    --lookups->running_;
    return false;
  }
}

std::deque<LookedUp> Lookups::take() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(answered_, {});
}

std::size_t Lookups::held() const {
  const std::scoped_lock lock(mutex_);
  return running_ + answered_.size();
}

void Lookups::close() {
  const std::scoped_lock lock(mutex_);
  // finish() calls the callback under this same mutex, so once close() returns no thread is in it
  // or can enter it, and what it refers to may be destroyed.
  wake_ = nullptr;
  answered_.clear();
}

// The answer takes over the thread's place in one step, so that the place is never free between them.
void Lookups::finish(LookedUp looked) {
  const std::scoped_lock lock(mutex_);
  --running_;
  if (wake_) {
    answered_.push_back(std::move(looked));
    // Runs with the mutex held, so the callback must not call back into take(), held() or close().
    wake_();
  }
}

}  // namespace platform

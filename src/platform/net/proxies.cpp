#include "platform/net/proxies.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace platform {
namespace {

// A kind of proxy that libcurl knows by its scheme, the port that it takes when the URL gives none, and
// whether the proxy is handed the target's name.
struct Kind {
  std::string_view scheme;
  std::string_view port;
  bool findsTargets;
};

constexpr std::array kKinds{
    Kind{"http", "1080", true},    Kind{"https", "443", true},    Kind{"socks", "1080", false},
    Kind{"socks4", "1080", false}, Kind{"socks4a", "1080", true}, Kind{"socks5", "1080", false},
    Kind{"socks5h", "1080", true},
};

// The first of these variables that is set and not empty.
std::string firstSet(const std::function<const char*(const char*)>& variable,
                     std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const char* value = variable(name); value != nullptr && *value != '\0') {
      return value;
    }
  }
  return {};
}

// libcurl reads a proxy's URL with a scheme of its own allowed, and guesses one where none is written.
std::optional<Proxy> proxyOf(const std::string& url) {
  std::optional<Target> address = partsOf(url, CURLU_NON_SUPPORT_SCHEME | CURLU_GUESS_SCHEME);
  const auto kind = std::ranges::find_if(
      kKinds, [&address](const Kind& each) { return address && each.scheme == address->scheme; });
  if (kind == kKinds.end()) {
    return std::nullopt;
  }
  if (address->port.empty()) {
    address->port = kind->port;
  }
  return Proxy{.url = url, .address = std::move(*address), .findsTargets = kind->findsTargets};
}

bool equalsIgnoringCase(std::string_view one, std::string_view other) {
  return std::ranges::equal(
      one, other, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// The name itself or one under it, such as "www.example.com" under "example.com".
bool isNameOrUnder(std::string_view name, std::string_view host) {
  if (name.ends_with('.')) {
    name.remove_suffix(1);
  }
  if (name.starts_with('.')) {
    name.remove_prefix(1);
  }
  if (name.empty() || name.size() > host.size()) {
    return false;
  }
  const std::size_t under = host.size() - name.size();
  return equalsIgnoringCase(name, host.substr(under)) && (under == 0 || host[under - 1] == '.');
}

struct Address {
  int family = AF_INET;
  std::array<unsigned char, 16> bytes{};
  unsigned int bits = 32;
};

std::optional<Address> addressOf(const std::string& text) {
  Address address;
  if (::inet_pton(AF_INET, text.c_str(), address.bytes.data()) == 1) {
    return address;
  }
  address = {.family = AF_INET6, .bits = 128};
  if (::inet_pton(AF_INET6, text.c_str(), address.bytes.data()) == 1) {
    return address;
  }
  return std::nullopt;
}

// An address, or a range written as an address and the number of its leading bits ("/0" for the whole
// address, as libcurl takes it).
bool isInRange(std::string_view range, const Address& host) {
  const std::size_t slash = range.find('/');
  const std::optional<Address> start = addressOf(std::string(range.substr(0, slash)));
  unsigned int bits = 0;
  if (slash != std::string_view::npos) {
    std::from_chars(range.data() + slash + 1, range.data() + range.size(), bits);
  }
  bits = bits == 0 ? host.bits : bits;
  if (!start || start->family != host.family || bits > host.bits) {
    return false;
  }
  const unsigned int whole = bits / 8;
  const unsigned int rest = bits % 8;
  const auto mask = static_cast<unsigned char>(0xFF << (8 - rest));
  return std::memcmp(start->bytes.data(), host.bytes.data(), whole) == 0 &&
         (rest == 0 || ((start->bytes[whole] ^ host.bytes[whole]) & mask) == 0);
}

// The host as no_proxy speaks of it: an address out of its brackets, a name without its last dot.
std::string_view bareHost(std::string_view host) {
  if (host.starts_with('[') && host.ends_with(']')) {
    return host.substr(1, host.size() - 2);
  }
  return host.ends_with('.') ? host.substr(0, host.size() - 1) : host;
}

}  // namespace

ProxySettings proxiesFrom(const std::function<const char*(const char* name)>& variable) {
  return {.http = firstSet(variable, {"http_proxy"}),
          .https = firstSet(variable, {"https_proxy", "HTTPS_PROXY"}),
          .all = firstSet(variable, {"all_proxy", "ALL_PROXY"}),
          .exceptions = firstSet(variable, {"no_proxy", "NO_PROXY"})};
}

ProxySettings proxiesOfTheEnvironment() {
  return proxiesFrom([](const char* name) { return std::getenv(name); });
}

std::optional<Route> routeTo(const ProxySettings& proxies, const Target& target) {
  const std::string& named = target.scheme == "https" ? proxies.https : proxies.http;
  const std::string& url = named.empty() ? proxies.all : named;
  Route route;
  if (!url.empty() && !isExcepted(proxies.exceptions, target.host)) {
    route.proxy = proxyOf(url);
    if (!route.proxy) {
      return std::nullopt;
    }
  }
  if (!route.proxy || !route.proxy->findsTargets) {
    route.toLookUp.push_back(target);
  }
  if (route.proxy) {
    route.toLookUp.push_back(route.proxy->address);
  }
  std::erase_if(route.toLookUp, [](const Target& each) { return each.isAddress(); });
  return route;
}

bool isExcepted(std::string_view exceptions, std::string_view host) {
  if (exceptions == "*") {
    return true;
  }
  host = bareHost(host);
  const std::optional<Address> address = addressOf(std::string(host));
  for (std::size_t end = 0; end < exceptions.size();) {
    const std::size_t start = end;
    end = std::min(exceptions.find_first_of(", \t", start), exceptions.size());
    const std::string_view each = exceptions.substr(start, end - start);
    if (!each.empty() && (address ? isInRange(each, *address) : isNameOrUnder(each, host))) {
      return true;
    }
    ++end;
  }
  return false;
}

}  // namespace platform

#pragma once

// Which proxy a request goes through, decided as libcurl decides it from the environment, so that the
// client can look the proxy's name up itself and leave the target's to the proxy.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/name_lookups.h"

namespace platform {

// The proxies that the environment names. libcurl reads each variable in lower case, else in upper case,
// but http_proxy in lower case alone, and takes a variable set empty for one unset.
struct ProxySettings {
  std::string http;        // http_proxy, for http
  std::string https;       // https_proxy, for https
  std::string all;         // all_proxy, for a scheme that has no variable of its own set
  std::string exceptions;  // no_proxy: the hosts reached directly
};

// The settings that these variables give, looked up by their names; nullptr for one unset.
ProxySettings proxiesFrom(const std::function<const char*(const char* name)>& variable);
// What this process's environment says. The game reads it once, where it makes its client.
ProxySettings proxiesOfTheEnvironment();

struct Proxy {
  std::string url;  // as its variable gives it, credentials included, for libcurl alone
  Target address;   // the proxy's host and port, which the client connects to
  // Whether the proxy finds the target by its name; socks4 and socks5 take its address from the client.
  bool findsTargets = true;
};

// How a request reaches its target.
struct Route {
  std::optional<Proxy> proxy;    // none for directly
  std::vector<Target> toLookUp;  // the names that the client looks up for it, the last one first
};

// Nothing where the proxy named for the target cannot be understood, as libcurl then fails the request.
std::optional<Route> routeTo(const ProxySettings& proxies, const Target& target);

// Whether no_proxy names that host, as libcurl reads it: "*" alone names every host; otherwise names and
// addresses apart by commas or blanks. A name stands for itself and the names under it, in any case, its
// dots at either end aside; an address for itself, or with "/bits" for those that begin with those bits.
bool isExcepted(std::string_view exceptions, std::string_view host);

}  // namespace platform

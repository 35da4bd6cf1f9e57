#include "platform/net/proxies.h"

#include <map>

#include <gtest/gtest.h>

namespace {

using platform::ProxySettings;

ProxySettings settingsOf(const std::map<std::string, std::string>& environment) {
  return platform::proxiesFrom([&environment](const char* name) -> const char* {
    const auto variable = environment.find(name);
    return variable == environment.end() ? nullptr : variable->second.c_str();
  });
}

TEST(Proxies, AreReadFromTheEnvironmentAsLibcurlReadsThem) {
  const struct {
    std::map<std::string, std::string> environment;
    ProxySettings settings;
  } cases[] = {
      {{}, {}},
      {{{"http_proxy", "a"}, {"https_proxy", "b"}, {"all_proxy", "c"}, {"no_proxy", "d"}},
       {.http = "a", .https = "b", .all = "c", .exceptions = "d"}},
      // Lower case first, but never HTTP_PROXY, which a web server's request may set for the programs it
      // runs.
      {{{"http_proxy", "a"},
        {"HTTPS_PROXY", "B"},
        {"https_proxy", "b"},
        {"ALL_PROXY", "C"},
        {"NO_PROXY", "D"}},
       {.http = "a", .https = "b", .all = "C", .exceptions = "D"}},
      {{{"HTTP_PROXY", "A"}, {"HTTPS_PROXY", "B"}}, {.https = "B"}},
      // A variable set empty counts as unset.
      {{{"http_proxy", ""}, {"https_proxy", ""}, {"HTTPS_PROXY", "B"}, {"all_proxy", ""}, {"no_proxy", ""}},
       {.https = "B"}},
  };
  for (const auto& [environment, expected] : cases) {
    const ProxySettings settings = settingsOf(environment);
    EXPECT_EQ(settings.http, expected.http);
    EXPECT_EQ(settings.https, expected.https);
    EXPECT_EQ(settings.all, expected.all);
    EXPECT_EQ(settings.exceptions, expected.exceptions);
  }
}

// The route in words: the proxy and its port, whether it finds the target by its name, and the names that
// the client looks up, in their order.
std::string described(const std::optional<platform::Route>& route) {
  if (!route) {
    return "fails";
  }
  std::string words = "direct";
  if (const auto& proxy = route->proxy) {
    words =
        proxy->address.host + ':' + proxy->address.port + (proxy->findsTargets ? " by name" : " by address");
  }
  words += ", looking up";
  for (auto name = route->toLookUp.rbegin(); name != route->toLookUp.rend(); ++name) {
    words += ' ' + name->host;
  }
  return words;
}

std::string routeTo(const ProxySettings& proxies, const std::string& url) {
  const std::optional<platform::Target> target = platform::targetOf(url);
  return target ? described(platform::routeTo(proxies, *target)) : "no target";
}

TEST(Proxies, ARequestGoesThroughTheProxyThatLibcurlWouldTakeAndLooksUpOnlyWhatItMust) {
  const std::string plain = "http://a.test/";
  const std::string secure = "https://a.test/";
  const struct {
    ProxySettings proxies;
    std::string url;
    std::string route;
  } cases[] = {
      {{}, plain, "direct, looking up a.test"},
      {{.http = "proxy.test:3128"}, "http://127.0.0.1:8/", "proxy.test:3128 by name, looking up proxy.test"},
      {{.http = "127.0.0.1:3128"}, plain, "127.0.0.1:3128 by name, looking up"},
      {{.http = "[::1]:3128"}, plain, "[::1]:3128 by name, looking up"},
      // The port that libcurl takes for each kind where the URL gives none.
      {{.http = "proxy.test"}, plain, "proxy.test:1080 by name, looking up proxy.test"},
      {{.http = "HTTP://user:secret@proxy.test"}, plain, "proxy.test:1080 by name, looking up proxy.test"},
      {{.https = "https://proxy.test"}, secure, "proxy.test:443 by name, looking up proxy.test"},
      {{.https = "socks5h://proxy.test"}, secure, "proxy.test:1080 by name, looking up proxy.test"},
      {{.http = "socks4a://proxy.test:9"}, plain, "proxy.test:9 by name, looking up proxy.test"},
      // Where the proxy takes the target's address, the client looks it up after the proxy's.
      {{.http = "socks5://proxy.test"}, plain, "proxy.test:1080 by address, looking up proxy.test a.test"},
      {{.http = "socks4://127.0.0.1:9"}, plain, "127.0.0.1:9 by address, looking up a.test"},
      {{.http = "socks://proxy.test:9"},
       "http://127.0.0.1/",
       "proxy.test:9 by address, looking up proxy.test"},
      // Each scheme has its variable, and all_proxy stands in where that is unset.
      {{.https = "proxy.test:1"}, plain, "direct, looking up a.test"},
      {{.http = "proxy.test:1"}, secure, "direct, looking up a.test"},
      {{.https = "secure.test:2", .all = "proxy.test:1"},
       plain,
       "proxy.test:1 by name, looking up proxy.test"},
      {{.http = "plain.test:2", .all = "proxy.test:1"},
       secure,
       "proxy.test:1 by name, looking up proxy.test"},
      {{.http = "proxy.test:1", .exceptions = "a.test"}, plain, "direct, looking up a.test"},
      {{.http = "proxy.test:1", .exceptions = "b.test"},
       plain,
       "proxy.test:1 by name, looking up proxy.test"},
      // A proxy that libcurl cannot understand fails the request rather than let it go directly.
      {{.http = "weird://proxy.test:1"}, plain, "fails"},
      {{.http = "ftp.proxy.test:1"}, plain, "fails"},  // libcurl guesses the scheme ftp from the name
      {{.http = "http://[broken"}, plain, "fails"},
      {{.all = "http://proxy.test:99999"}, secure, "fails"},
  };
  for (const auto& [proxies, url, route] : cases) {
    EXPECT_EQ(routeTo(proxies, url), route) << proxies.http << proxies.https << proxies.all << " for " << url;
  }
}

// libcurl is given the proxy's URL as its variable wrote it, credentials and all.
TEST(Proxies, TheProxysURLIsHandedOnAsItIsWritten) {
  const std::string written = "User:p%40ss@proxy.test:3128";
  const auto route = platform::routeTo({.http = written}, *platform::targetOf("http://a.test/"));
  ASSERT_TRUE(route && route->proxy);
  EXPECT_EQ(route->proxy->url, written);
}

TEST(Proxies, NoProxyNamesHostsAsLibcurlReadsIt) {
  const struct {
    std::string exceptions;
    std::string host;
    bool isExcepted;
  } cases[] = {
      {"", "a.test", false},
      {"*", "a.test", true},
      {"*", "[::1]", true},
      {"*,b.test", "a.test", false},  // a star only alone
      {"example.com", "example.com", true},
      {"example.com", "www.example.com", true},
      {"example.com", "wwwexample.com", false},
      {"example.com", "example.com.org", false},
      {"www.example.com", "example.com", false},
      {".example.com", "example.com", true},
      {"example.com.", "www.example.com", true},
      {"EXAMPLE.com", "www.Example.COM", true},
      {"a.test", "a.test.", true},
      {"a.test:80", "a.test", false},  // no ports
      {"b.test,a.test", "a.test", true},
      {" b.test ,, a.test", "a.test", true},
      {"b.test a.test\tc.test", "a.test", true},
      {"localhost", "127.0.0.1", false},
      {"127.0.0.1", "127.0.0.1", true},
      {"127.0.0.2", "127.0.0.1", false},
      {"127.0.0.0/8", "127.1.2.3", true},
      {"127.0.0.0/8", "128.0.0.1", false},
      {"127.0.0.0/33", "127.0.0.1", false},
      {"::1", "[::1]", true},
      {"0:0::1", "[::1]", true},
      {"::1", "::1.test", false},
      {"fe80::/10", "[fe80::1]", true},
      {"fe80::/10", "[fec0::1]", false},
      {"127.0.0.1", "[::ffff:127.0.0.1]", false},
  };
  for (const auto& [exceptions, host, isExcepted] : cases) {
    EXPECT_EQ(platform::isExcepted(exceptions, host), isExcepted) << '"' << exceptions << "\" for " << host;
  }
}

}  // namespace

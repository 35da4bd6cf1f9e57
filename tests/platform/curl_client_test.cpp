#include "platform/net/curl_client.h"

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/looked_up_names.h"
#include "support/loopback_proxy.h"
#include "support/loopback_server.h"
#include "support/process_measures.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using engine::HttpResponse;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;
using std::chrono::steady_clock;

constexpr std::size_t kBodyLimit = platform::HttpLimits().bodyBytes;

// Delivers every answer that has arrived.
void deliverAll(platform::CurlClient& client) {
  client.deliverAnswers(std::chrono::steady_clock::time_point::max());
}

// Runs frames until that holds, for some seconds at most.
bool deliverUntil(platform::CurlClient& client, const std::function<bool()>& holds) {
  const auto end = std::chrono::steady_clock::now() + 20s;
  while (!holds() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(1ms);
    deliverAll(client);
  }
  return holds();
}

HttpResponse fetchWith(platform::CurlClient& client, const std::string& url) {
  std::vector<HttpResponse> answers;
  client.get(url, [&answers, caller = std::this_thread::get_id()](HttpResponse response) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    answers.push_back(std::move(response));
  });
  EXPECT_TRUE(deliverUntil(client, [&answers] { return !answers.empty(); })) << url;
  deliverAll(client);
  EXPECT_EQ(answers.size(), 1U) << url;
  return answers.empty() ? HttpResponse{} : answers.front();
}

HttpResponse fetch(const std::string& url, const platform::HttpLimits& limits = {},
                   const platform::Resolver& names = platform::lookUpAddresses,
                   const platform::ProxySettings& proxies = platform::proxiesOfTheEnvironment()) {
  platform::CurlClient client(limits, names, proxies);
  return fetchWith(client, url);
}

class CurlClientTest : public testing::Test {
 protected:
  CurlClientTest() {
    routes.Get("/echo", [](const Request& in, Response& out) { out.body = in.target + "\0\xFF"s; });
    routes.Get("/to", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("url")); });
    routes.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
    routes.Get("/full", [](const Request&, Response& out) { out.body.assign(kBodyLimit, 'x'); });
    routes.Get("/over", [](const Request&, Response& out) { out.body.assign(kBodyLimit + 1, 'x'); });
    routes.Get("/endless", [](const Request&, Response& out) {
      out.set_chunked_content_provider("text/plain", [block = std::string(65536, 'x')](auto, DataSink& sink) {
        return sink.write(block.data(), block.size());
      });
    });
    routes.Get("/drop", [](const Request&, Response& out) {
      out.set_content_provider(100, "text/plain", [](auto, auto, DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    routes.Get("/slow", [](const Request&, Response& out) {
      std::this_thread::sleep_for(600ms);
      out.body = "late";
    });
    routes.Get("/hang", [this](const Request&, Response&) {
      ++hung;
      freed.wait();
    });
    routes.Get("/held", [this](const Request& in, Response& out) {
      count(+1);
      std::this_thread::sleep_for(50ms);
      count(-1);
      out.body = in.target;
    });
    routes.Get("/hops", [](const Request& in, Response& out) {
      const int left = std::stoi(in.get_param_value("n"));
      out.body = "arrived";
      if (left > 0) {
        out.set_redirect("/hops?n=" + std::to_string(left - 1));
      }
    });
    server.emplace(routes);
  }
  ~CurlClientTest() override { released.set_value(); }

  // The loopback server's URL of that path, on a host of that name.
  [[nodiscard]] std::string onHost(const std::string& host, const std::string& path) const {
    return server->url(path, "http", host);
  }

  // Looks names up as the tests want: "elsewhere.test" is this machine, a name under "hangs.test" answers
  // nothing until the test ends, and no other has an address. Notes the names whose lookups began.
  [[nodiscard]] platform::Resolver names() const {
    return [asked = lookedUp, freed = freed](const std::string& host) -> std::vector<std::string> {
      asked->add(host);
      if (host == "elsewhere.test") {
        return {"127.0.0.1"};
      }
      if (host.ends_with(".hangs.test")) {
        const int query = ::socket(AF_INET, SOCK_DGRAM, 0);  // as a real lookup holds one
        freed.wait();
        ::close(query);
      }
      return {};
    };
  }

  std::atomic<int> hung = 0;
  // How many requests the server holds at once, and the most it has held.
  void count(int change) {
    const std::scoped_lock lock(counting);
    inside += change;
    mostInside = std::max(mostInside, inside);
  }

  std::mutex counting;
  int inside = 0;
  int mostInside = 0;
  std::shared_ptr<LookedUpNames> lookedUp = std::make_shared<LookedUpNames>();
  std::promise<void> released;
  std::shared_future<void> freed = released.get_future().share();
  httplib::Server routes;
  std::optional<LoopbackServer> server;
};

TEST_F(CurlClientTest, AnswersArriveWholeWhateverTheirStatus) {
  const HttpResponse echo = fetch(server->url("/echo?q=a+/b=="));
  EXPECT_TRUE(echo.received);
  EXPECT_EQ(echo.status, 200);
  EXPECT_EQ(echo.body, "/echo?q=a+/b==\0\xFF"s);

  EXPECT_EQ(fetch(server->url("/to?url=/echo")).body, "/echo\0\xFF"s);
  EXPECT_EQ(fetch(onHost("localhost", "/echo")).body, "/echo\0\xFF"s);  // through the system's lookup
  EXPECT_EQ(fetch(server->url("/full")).body.size(), kBodyLimit);
  EXPECT_EQ(fetch(server->url("/nothing")).status, 404);
}

TEST_F(CurlClientTest, FailuresCompleteWithNothing) {
  const TempFolder folder;
  folder.write("private", "secret");
  const std::string file = "file://" + folder.file("private");
  for (const std::string& url :
       {server->url("/drop"), server->url("/over"), server->url("/endless"), server->url("/loop"), file,
        server->url("/to?url=" + file), "http://127.0.0.1:1/"s, "http://[broken"s, ""s}) {
    const HttpResponse response = fetch(url);
    EXPECT_FALSE(response.received) << url;
    EXPECT_EQ(response.status, 0) << url;
    EXPECT_TRUE(response.body.empty()) << url;
  }
}

TEST_F(CurlClientTest, AServerThatHangsRunsOutOfTime) {
  EXPECT_FALSE(fetch(server->url("/hang"), {.total = 200ms}).received);
}

// A time limit of its own ends one request early and leaves the others to the client's limits.
TEST_F(CurlClientTest, ARequestsOwnTimeLimitEndsItAlone) {
  platform::CurlClient client({.total = 1h});
  std::string order;
  const auto note = [&order](char name) {
    return [&order, name](const HttpResponse& response) { order += response.received ? name : '-'; };
  };
  client.get(server->url("/slow"), note('s'));
  client.get(server->url("/slow"), 5s, note('l'));
  client.get(server->url("/hang"), 200ms, note('h'));
  ASSERT_TRUE(deliverUntil(client, [&order] { return order.size() == 3; })) << order;
  EXPECT_EQ(order.front(), '-');
  EXPECT_EQ(std::set<char>(order.begin() + 1, order.end()), (std::set<char>{'s', 'l'}));
}

// The client follows redirects itself, looking each new host up as it looks up the first, five at most.
TEST_F(CurlClientTest, RedirectsAreFollowedToOtherPathsAndHostsFiveAtMost) {
  const std::string echo = "/echo\0\xFF"s;
  const struct {
    std::string url;
    std::optional<std::string> body;
  } cases[] = {
      {server->url("/to?url=/echo"), echo},
      {server->url("/to?url=" + onHost("elsewhere.test", "/echo")), echo},
      {onHost("elsewhere.test", "/to?url=" + server->url("/echo")), echo},
      {server->url("/to?url=" + onHost("nowhere.test", "/echo")), std::nullopt},
      {server->url("/hops?n=5"), "arrived"},
      {server->url("/hops?n=6"), std::nullopt},
  };
  for (const auto& [url, body] : cases) {
    const HttpResponse response = fetch(url, {}, names());
    EXPECT_EQ(response.received, body.has_value()) << url;
    EXPECT_EQ(response.body, body.value_or("")) << url;
  }
}

// A request's time counts from its sending: it ends then also while it waits for a place behind others,
// and a transfer that starts late has only what is left of its time.
TEST_F(CurlClientTest, ARequestsTimeLimitCountsFromItsSending) {
  const struct {
    const char* ahead;
    std::string aheadUrl;
    std::string url;
    std::chrono::milliseconds limit;
  } cases[] = {
      {"a server that hangs", server->url("/hang"), server->url("/echo"), 300ms},
      {"a lookup that hangs", onHost("one.hangs.test", "/echo"), server->url("/echo"), 300ms},
      {"a slow server", server->url("/slow"), server->url("/slow"), 900ms},  // 300 ms left at its start
  };
  for (const auto& [ahead, aheadUrl, url, limit] : cases) {
    platform::CurlClient client({.total = 1h, .transfersAtOnce = 1}, names());
    client.get(aheadUrl, [](const HttpResponse&) {});
    const auto sent = steady_clock::now();
    std::optional<steady_clock::duration> took;
    client.get(url, limit, [&took, sent, ahead = ahead](const HttpResponse& response) {
      EXPECT_FALSE(response.received) << ahead;
      took = steady_clock::now() - sent;
    });
    ASSERT_TRUE(deliverUntil(client, [&took] { return took.has_value(); })) << ahead;
    EXPECT_GT(*took, limit - 50ms) << ahead;
    EXPECT_LT(*took, 1500ms) << ahead;
  }
}

TEST_F(CurlClientTest, TheClientsOwnTimeLimitCountsFromTheSendingToo) {
  platform::CurlClient client({.total = 300ms, .transfersAtOnce = 1});
  constexpr int kRequests = 10;
  int ended = 0;
  const auto sent = steady_clock::now();
  for (int request = 0; request < kRequests; ++request) {
    client.get(server->url("/hang"), [&ended](const HttpResponse& response) {
      EXPECT_FALSE(response.received);
      ++ended;
    });
  }
  ASSERT_TRUE(deliverUntil(client, [&ended] { return ended == kRequests; }));
  EXPECT_LT(steady_clock::now() - sent, 1500ms);  // one after the other, they would take 3 s
}

// Lookups that never answer keep their places until they end, however many hosts are asked for, so that
// they pile up neither threads nor files. The requests still end at their time limits, those waiting
// behind them too, and the client closes at once. So it is with a proxy whose name is never found.
TEST_F(CurlClientTest, LookupsThatNeverAnswerHoldOnlyTheirPlaces) {
  constexpr auto kAtOnce = platform::HttpLimits().transfersAtOnce;
  constexpr int kHosts = 200;
  ASSERT_TRUE(fetch(server->url("/echo")).received);  // once the server has all its threads
  const struct {
    const char* what;
    platform::ProxySettings proxies;
    std::vector<std::string> lookedUp;
  } cases[] = {
      {"hosts of their own",
       {},
       {"banner0.hangs.test", "banner1.hangs.test", "banner2.hangs.test", "banner3.hangs.test",
        "banner4.hangs.test", "banner5.hangs.test"}},
      {"a proxy", {.http = "proxy.hangs.test:3128"}, std::vector<std::string>(kAtOnce, "proxy.hangs.test")},
  };
  for (const auto& [what, proxies, lookedUpFirst] : cases) {
    SCOPED_TRACE(what);
    const int threadsBefore = threads();
    const int filesBefore = openFiles();
    std::optional<platform::CurlClient> client(std::in_place, platform::HttpLimits{}, names(), proxies);
    int ended = 0;
    const auto note = [&ended](const HttpResponse& response) {
      EXPECT_FALSE(response.received);
      ++ended;
    };
    const auto sent = steady_clock::now();
    for (int host = 0; host < kHosts; ++host) {  // ending one after the other, from 200 ms to 800 ms
      client->get(onHost("banner" + std::to_string(host) + ".hangs.test", "/echo"), 200ms + host * 3ms, note);
    }
    client->get(server->url("/echo"), 300ms, note);
    int mostThreads = 0;
    int mostFiles = 0;
    ASSERT_TRUE(deliverUntil(*client, [&] {
      mostThreads = std::max(mostThreads, threads());
      mostFiles = std::max(mostFiles, openFiles());
      return ended == kHosts + 1;
    })) << ended;
    EXPECT_LT(steady_clock::now() - sent, 2s);
    EXPECT_EQ(lookedUp->taken(true), lookedUpFirst);  // begun on threads of their own, in any order
    EXPECT_LE(mostThreads, threadsBefore + static_cast<int>(kAtOnce) + 1);  // the lookups' and the transfers'
    EXPECT_LE(mostFiles,
              filesBefore + static_cast<int>(kAtOnce) + 2);  // a query for each place, libcurl's wakeup

    const auto closing = steady_clock::now();
    client.reset();
    EXPECT_LT(steady_clock::now() - closing, 300ms);
  }
}

// Through a proxy the client looks up the proxy's name, and the target's only where the proxy takes an
// address. Here the proxy alone knows the target's name. A proxy that cannot be understood fails the
// request rather than let it go directly.
TEST_F(CurlClientTest, RequestsTakeTheRouteThatTheProxiesGiveAndLookUpOnlyItsNames) {
  const LoopbackProxy proxy("only.the.proxy.knows");
  const std::string named = proxy.address("elsewhere.test");
  const std::string known = onHost("only.the.proxy.knows", "/echo");
  const struct {
    platform::ProxySettings proxies;
    std::string url;
    bool arrives;
    std::vector<std::string> lookedUp;
    std::vector<std::string> proxied;
  } cases[] = {
      {{.http = "http://" + named}, known, true, {"elsewhere.test"}, {known}},
      {{.all = named}, known, true, {"elsewhere.test"}, {known}},
      {{.http = "http://" + proxy.address()}, known, true, {}, {known}},
      {{.https = named}, known, false, {"only.the.proxy.knows"}, {}},
      {{.http = named, .exceptions = "proxy.knows"}, known, false, {"only.the.proxy.knows"}, {}},
      // From a host that no_proxy names to one that the proxy alone knows.
      {{.http = named, .exceptions = "127.0.0.1"},
       server->url("/to?url=" + known),
       true,
       {"elsewhere.test"},
       {known}},
      {{.http = "weird://" + named}, server->url("/echo"), false, {}, {}},
      {{.http = "socks5://elsewhere.test:1"},
       onHost("nowhere.test", "/"),
       false,
       {"elsewhere.test", "nowhere.test"},
       {}},
      {{.http = "socks5h://elsewhere.test:1"}, onHost("nowhere.test", "/"), false, {"elsewhere.test"}, {}},
  };
  std::size_t proxiedBefore = 0;
  for (const auto& [proxies, url, arrives, lookedUpNames, proxied] : cases) {
    SCOPED_TRACE(proxies.http + proxies.https + proxies.all + " for " + url);
    const HttpResponse response = fetch(url, {}, names(), proxies);
    EXPECT_EQ(response.received, arrives);
    EXPECT_EQ(response.body, arrives ? "/echo\0\xFF"s : "");
    EXPECT_EQ(lookedUp->taken(), lookedUpNames);
    std::vector<std::string> asked;
    for (const LoopbackProxy::Asked& each : proxy.asked()) {
      asked.push_back(each.url);
    }
    EXPECT_EQ(std::vector(asked.begin() + static_cast<std::ptrdiff_t>(proxiedBefore), asked.end()), proxied);
    proxiedBefore = asked.size();
  }
}

// A variable of this test's process, set for as long as it lives and then as it was.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::string& value) : name_(std::move(name)) {
    if (const char* was = std::getenv(name_.c_str())) {
      was_ = was;
    }
    ::setenv(name_.c_str(), value.c_str(), 1);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() {
    if (was_) {
      ::setenv(name_.c_str(), was_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::optional<std::string> was_;
};

// The game's client reads the environment once, where it is made, and libcurl never reads it again: a
// client goes the way that it was given whatever the environment says.
TEST_F(CurlClientTest, TheEnvironmentIsReadWhereTheClientIsMadeAndNeverByLibcurl) {
  const LoopbackProxy proxy("only.the.proxy.knows");
  const std::string known = onHost("only.the.proxy.knows", "/echo");
  std::optional<platform::CurlClient> madeThen;
  {
    const ScopedVariable proxied("http_proxy", proxy.address());
    madeThen.emplace(platform::HttpLimits{}, names());
  }
  EXPECT_TRUE(fetchWith(*madeThen, known).received);

  const ScopedVariable proxied("http_proxy", proxy.address());
  const ScopedVariable direct("no_proxy", "only.the.proxy.knows");
  EXPECT_EQ(fetch(onHost("elsewhere.test", "/echo"), {}, names(), {}).body, "/echo\0\xFF"s);
  EXPECT_TRUE(fetch(known, {}, names(), {.http = proxy.address()}).received);
  EXPECT_EQ(proxy.asked().size(), 2U);
}

// The credentials in the proxy's URL go to the proxy.
TEST_F(CurlClientTest, TheProxysCredentialsGoToIt) {
  const LoopbackProxy proxy("only.the.proxy.knows");
  const HttpResponse response = fetch(onHost("only.the.proxy.knows", "/echo"), {}, names(),
                                      {.http = "user:s%40cret@" + proxy.address("elsewhere.test")});
  EXPECT_TRUE(response.received);
  ASSERT_EQ(proxy.asked().size(), 1U);
  EXPECT_EQ(proxy.asked().front().credentials, "Basic dXNlcjpzQGNyZXQ=");  // user:s@cret
}

// A loopback port whose queue of connections is full, so that a new one is never even accepted.
class FullPort {
 public:
  FullPort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* const raw = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(::bind(listening_, raw, length), 0);
    EXPECT_EQ(::listen(listening_, 0), 0);
    EXPECT_EQ(::getsockname(listening_, raw, &length), 0);
    port_ = ntohs(address.sin_port);
    for (int& waiting : waiting_) {
      waiting = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(waiting, raw, length);
    }
  }
  FullPort(const FullPort&) = delete;
  FullPort& operator=(const FullPort&) = delete;
  ~FullPort() {
    for (const int waiting : waiting_) {
      ::close(waiting);
    }
    ::close(listening_);
  }

  [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int listening_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int waiting_[4] = {};
  int port_ = 0;
};

TEST(CurlClient, AConnectionThatIsNeverAcceptedRunsOutOfTimeFirst) {
  const FullPort port;
  const auto began = std::chrono::steady_clock::now();
  EXPECT_FALSE(fetch(port.url(), {.connect = 300ms, .total = 20s}).received);
  EXPECT_LT(std::chrono::steady_clock::now() - began, 10s);
}

TEST_F(CurlClientTest, AHangingRequestHoldsUpNeitherOthersNorQuitting) {
  platform::CurlClient client({.total = 1h});
  client.get(server->url("/hang"), [](const HttpResponse&) { ADD_FAILURE() << "it was never answered"; });
  ASSERT_TRUE(deliverUntil(client, [this] { return hung == 1; }));

  int answers = 0;
  client.get(server->url("/echo"), [&](const HttpResponse&) {
    client.get(server->url("/echo"), [&](const HttpResponse& second) { answers += second.received; });
  });
  EXPECT_TRUE(deliverUntil(client, [&answers] { return answers == 1; }));
}

// However many are asked for, only a few transfers run, so that thousands never hold thousands of
// connections; the others start as places come free.
TEST_F(CurlClientTest, OnlyAFewTransfersRunAtOnce) {
  platform::CurlClient client({.transfersAtOnce = 3});
  int answers = 0;
  for (int request = 0; request < 12; ++request) {
    client.get(server->url("/held"),
               [&answers](const HttpResponse& response) { answers += response.received; });
  }
  EXPECT_TRUE(deliverUntil(client, [&answers] { return answers == 12; })) << answers;
  EXPECT_EQ(mostInside, 3);
}

// Each frame hands over what its time allows, one answer at least, in the order they arrived.
TEST_F(CurlClientTest, AnswersAreHandedOverInTheirOrderAsFarAsTheFrameAllows) {
  platform::CurlClient client({.transfersAtOnce = 1});
  std::vector<std::string> answers;
  const auto ask = [&](int first, int count) {
    for (int request = first; request < first + count; ++request) {
      client.get(server->url("/echo?" + std::to_string(request)),
                 [&answers](HttpResponse response) { answers.push_back(response.body.substr(6, 1)); });
    }
    std::this_thread::sleep_for(500ms);  // long enough for all to arrive one after the other
  };
  ask(0, 4);
  for (std::size_t frame = 1; frame <= 4; ++frame) {
    client.deliverAnswers(std::chrono::steady_clock::now());  // a frame with no time left
    EXPECT_EQ(answers.size(), frame);
  }
  ask(4, 3);
  client.deliverAnswers(std::chrono::steady_clock::now() + 1s);
  EXPECT_EQ(answers, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
}

// Closing the game waits neither for servers that hold a request, nor for a connection that is never
// accepted, nor for thousands of requests that wait their turn; and nothing of theirs runs after.
TEST_F(CurlClientTest, DestroyingTheClientEndsAtOnceWhateverTheTransfersDo) {
  const FullPort port;
  std::optional<platform::CurlClient> client(platform::HttpLimits{.total = 1h});
  const auto never = [](const HttpResponse&) { ADD_FAILURE() << "completed after its client"; };
  client->get(port.url(), never);
  for (int request = 0; request < 5000; ++request) {
    client->get(server->url("/hang"), never);
  }
  ASSERT_TRUE(deliverUntil(*client, [this] { return hung >= 5; }));
  const auto began = std::chrono::steady_clock::now();
  client.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - began, 300ms);
}

TEST(CurlClient, RefusesACertificateThatNobodyVouchesFor) {
  const TempFolder folder;
  const std::string command = "cd " + folder.path() +
                              " && openssl req -x509 -newkey ed25519 -nodes -keyout key -out certificate"
                              " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  httplib::SSLServer routes(folder.file("certificate").c_str(), folder.file("key").c_str());
  const LoopbackServer server(routes);

  httplib::Client trusting(server.url("", "https"));
  trusting.enable_server_certificate_verification(false);
  ASSERT_TRUE(trusting.Get("/"));
  EXPECT_FALSE(fetch(server.url("/", "https")).received);
}

}  // namespace

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include "online/banners.h"
#include "online/exchanges.h"
#include "support/crafted_pictures.h"

namespace {

using httplib::DataSink;
using std::chrono::steady_clock;

// A 2 by 2 PNG file of just under the size that a download may be: a private chunk that readers skip
// fills it up. Its bytes cost the network, not the memory of a picture.
const std::string& nearlyTheLimitPng() {
  static const std::string png = [] {
    std::string small = crafted::flatPng({2, 2});
    constexpr std::size_t kChunkFrame = 12;
    constexpr std::size_t kUnder = 1024;
    const std::size_t filler = platform::HttpLimits().bodyBytes - small.size() - kChunkFrame - kUnder;
    return small.insert(small.size() - kChunkFrame,
                        crafted::pngChunk("prVt", std::string(filler, 'x')));  // before the closing chunk
  }();
  return png;
}

// However much a server sends or withholds, the start keeps its pace, its memory and its files, and the
// game, its client of the network included, closes at once.
class NetworkLoad : public Exchanges {
 protected:
  void expectAnEasyStartAndClose(std::chrono::milliseconds span) {
    expectAnEasyStart(span);
    const auto began = steady_clock::now();
    EXPECT_LT(timeToClose(), 2s);
    http.reset();
    EXPECT_LT(steady_clock::now() - began, 2s);
  }
};

TEST_F(NetworkLoad, TensOfThousandsOfBannersThatNeverAnswerHoldNeitherTheGameNorItsClosing) {
  constexpr int kBanners = 40'000;
  serveBanners(numberedNames("", kBanners));
  ASSERT_LT(config.body.size(), platform::HttpLimits().bodyBytes);
  routes.set_keep_alive_max_count(1);
  picture = [this](const std::string&, Response&) { hanging.wait(); };  // released when the test ends
  expectAnEasyStartAndClose(6s);
  EXPECT_EQ(g_Data.adBanners.size(), std::size_t{kBanners});
  EXPECT_GT(picturesServed, 0);
  // The banners' fetcher asks for a few pictures at once, fewer than the client's transfers at once.
  EXPECT_LE(picturesServed, static_cast<int>(online::kBannerFetchesAtOnce));
  EXPECT_LT(online::kBannerFetchesAtOnce, platform::HttpLimits().transfersAtOnce);
}

// The banners' addresses, each moved from this machine's address to a host name of its own.
std::string onHostsOfTheirOwn(std::string banners) {
  const std::string address = "127.0.0.1";
  int host = 0;
  for (auto at = banners.find(address); at != std::string::npos; at = banners.find(address, at)) {
    banners.replace(at, address.size(), "banner" + std::to_string(host++) + ".hangs.test");
  }
  return banners;
}

// Each lookup that gives up keeps its place until it really ends, so hosts whose lookups never answer
// hold no more than a few threads and files, however often their requests run out of time. So do the
// lookups of a proxy whose name is never found, which the banners go through while the configuration,
// which no_proxy names, comes directly.
TEST_F(NetworkLoad, HundredsOfBannersOnHostsWhoseLookupsHangHoldNeitherFilesThreadsNorTheClose) {
  constexpr int kBanners = 400;
  const platform::ProxySettings ways[] = {{}, {.http = "proxy.hangs.test:3128", .exceptions = "127.0.0.1"}};
  for (const platform::ProxySettings& route : ways) {
    SCOPED_TRACE(route.http);
    config.body =
        encoded(R"({"androad":)" + onHostsOfTheirOwn(bannerList(numberedNames("", kBanners))) + "}");
    const auto begun = std::make_shared<std::atomic<int>>(0);
    lookUp = [begun, hanging = hanging](const std::string&) {  // released when the test ends
      ++*begun;
      const int query = ::socket(AF_INET, SOCK_DGRAM, 0);  // as a real lookup holds one
      hanging.wait();
      ::close(query);
      return std::vector<std::string>{};
    };
    proxies = route;
    launch({.total = 200ms});  // so that the fetcher gives up on its pictures every little while
    int mostThreads = 0;
    int mostFiles = 0;
    runUntil(
        [&] {
          mostThreads = std::max(mostThreads, threads());
          mostFiles = std::max(mostFiles, openFiles());
          return false;
        },
        6s);
    EXPECT_EQ(g_Data.adBanners.size(), std::size_t{kBanners});
    EXPECT_LE(*begun, static_cast<int>(platform::HttpLimits().transfersAtOnce));
    EXPECT_GT(*begun, 0);
    EXPECT_LT(mostThreads, 100);
    EXPECT_LT(mostFiles, 100);
    EXPECT_LT(timeToClose(), 2s);
    const auto began = steady_clock::now();
    http.reset();
    EXPECT_LT(steady_clock::now() - began, 2s);
  }
}

TEST_F(NetworkLoad, HundredsOfPicturesJustUnderTheDownloadLimitKeepEveryFrameShort) {
  constexpr int kBanners = 300;
  serveBanners(numberedNames("", kBanners));
  ASSERT_GT(nearlyTheLimitPng().size(), platform::HttpLimits().bodyBytes - 2048);
  picture = [](const std::string&, Response& out) {  // the one file, copied by no server thread
    const std::string& png = nearlyTheLimitPng();
    out.set_content_provider(png.size(), "image/png",
                             [&png](std::size_t offset, std::size_t length, DataSink& sink) {
                               return sink.write(png.data() + offset, std::min(length, png.size() - offset));
                             });
  };
  expectAnEasyStartAndClose(kSlowdown * 8s);
  EXPECT_EQ(picturesServed, kBanners);
}

}  // namespace

#include "online/exchanges.h"
#include "support/crafted_pictures.h"

namespace {

constexpr int kCopies = 3;

// Banners whose pictures lie or cost too much, each three times over, and one honest banner among them.
class LyingPictures : public Exchanges {
 protected:
  LyingPictures() {
    std::string banners = bannerOf("honest.png");
    for (int copy = 0; copy < kCopies; ++copy) {
      for (const auto& [name, file] : crafted::lies()) {
        banners += "," + bannerOf(std::to_string(copy) + name);
      }
    }
    config.body = encoded(R"({"androad":[)" + banners + "]}");
    picture = [](const std::string& name, Response& out) {
      out.body = name == "honest.png" ? pngOf({4, 4}) : crafted::lies().at(name.substr(1));
    };
    routes.set_keep_alive_max_count(1);  // or the server's threads would be taken by idle connections
  }

  std::string bannerOf(const std::string& name) {
    return R"({"adlink":"a","adimgurl":")" + server->url("/pic/" + name) + R"("})";
  }
};

TEST_F(LyingPictures, AreRefusedAwayFromTheFramesWithoutTakingMemoryOrHoldingTheCloseUp) {
  static_cast<void>(peakMegabytesSinceLastAsked());
  const Start start = watchStart(5s);
  ASSERT_TRUE(start.splash);
  EXPECT_LT(*start.splash, 4s);
  EXPECT_LT(start.longestFrame, 100ms);
  EXPECT_LT(peakMegabytesSinceLastAsked(), kMostMegabytes);
  EXPECT_EQ(picturesServed, 1 + kCopies * std::ssize(crafted::lies()));
  EXPECT_EQ(picturedBanners(), std::vector<std::size_t>{0});
  EXPECT_EQ(cachedFiles(), std::set<std::string>{"honest.png"});
  EXPECT_LT(timeToClose(), 2s);
}

}  // namespace

#include "online/exchanges.h"
#include "support/crafted_pictures.h"

namespace {

constexpr int kCopies = 3;

// Banners whose pictures lie or cost too much, each three times over, and one honest banner among them.
class LyingPictures : public Exchanges {
 protected:
  LyingPictures() {
    std::vector<std::string> names{"honest.png"};
    for (int copy = 0; copy < kCopies; ++copy) {
      for (const auto& [name, file] : crafted::lies()) {
        names.push_back(std::to_string(copy) + name);
      }
    }
    serveBanners(names);
    picture = [](const std::string& name, Response& out) {
      out.body = name == "honest.png" ? crafted::flatPng({4, 4}) : crafted::lies().at(name.substr(1));
    };
    routes.set_keep_alive_max_count(1);  // or the server's threads would be taken by idle connections
  }
};

TEST_F(LyingPictures, AreRefusedAwayFromTheFramesWithoutTakingMemoryOrHoldingTheCloseUp) {
  expectAnEasyStart(5s);
  EXPECT_EQ(picturesServed, 1 + kCopies * std::ssize(crafted::lies()));
  EXPECT_EQ(picturedBanners(), std::vector<std::size_t>{0});
  EXPECT_EQ(cachedFiles(), std::set<std::string>{"honest.png"});
  EXPECT_LT(timeToClose(), 2s);
}

}  // namespace

#include "online/decoding_budget.h"
#include "online/exchanges.h"

namespace {

// Banners whose pictures each cost a decoder most of a second of the processor, and then fail: a failure
// takes little of the budget for the banners' pictures, so hundreds of them could be tried.
class CostlyPictures : public Exchanges {
 protected:
  CostlyPictures() {
    std::vector<std::string> names;
    for (int banner = 0; banner < kBanners; ++banner) {
      names.push_back("costly" + std::to_string(banner) + ".jpg");
    }
    serveBanners(names);
    picture = [](const std::string&, Response& out) { out.body = costly(); };
    routes.set_keep_alive_max_count(1);  // or the server's threads would be taken by idle connections
  }

  static const std::string& costly() {
    static const std::string jpeg = crafted::costlyJpeg(true, {1400, 900});  // within a download
    return jpeg;
  }

  static constexpr int kBanners = 100;
};

// However many there are, they cost one start no more than its share of the processor, after which the
// game asks for the rest but decodes none; the next start has a share of its own.
TEST_F(CostlyPictures, TakeNoMoreThanTheShareOfAStartAndTheNextStartDecodesAgain) {
  ASSERT_LT(costly().size(), engine::kMostBodyBytes);
  launch();
  ASSERT_TRUE(runUntil([this] { return picturesServed == kBanners; },
                       4 * std::chrono::duration_cast<std::chrono::milliseconds>(online::kDecodingPerStart)));
  const int decoded = equipment.images.decodes;
  EXPECT_GE(decoded, 10);  // at a second each at most, ten seconds take ten decodes at least
  EXPECT_LT(decoded, kBanners / 2);
  EXPECT_TRUE(picturedBanners().empty());

  launch();
  EXPECT_TRUE(runUntil([this, decoded] { return equipment.images.decodes > decoded; }));
  EXPECT_LT(timeToClose(), 2s);
}

// The close does not wait for the decode under way.
TEST_F(CostlyPictures, DoNotHoldTheCloseUp) {
  launch();
  ASSERT_TRUE(runUntil([this] { return equipment.images.decodes > 0; }));
  EXPECT_LT(timeToClose(), 2s);
}

}  // namespace

#include <numeric>

#include "online/banners.h"
#include "online/decoding_budget.h"
#include "online/exchanges.h"

namespace {

using std::chrono::nanoseconds;

// Banners whose pictures each cost a decoder most of a second of the processor, and then fail: a failure
// takes little of the budget for the banners' pictures, so hundreds of them could be tried.
class CostlyPictures : public Exchanges {
 protected:
  CostlyPictures() {
    std::vector<std::string> names;
    for (std::size_t banner = 0; banner < kBanners; ++banner) {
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

  // What the decodes took, by the codec's own watch, held against the share of a start. Together they took
  // the share, as the budget's own watch adds only a call around each, far less than a millisecond; and no
  // more than the decodes under way at its end could take past it, each at most a banner's time.
  void expectTheShareSpentAndNoMore() const {
    const std::vector<nanoseconds> costs = equipment.images.decodingCosts();
    const nanoseconds total = std::accumulate(costs.begin(), costs.end(), nanoseconds::zero());
    EXPECT_GE(total + costs.size() * std::chrono::milliseconds{1}, online::kDecodingPerStart);
    EXPECT_LE(total,
              online::kDecodingPerStart + online::kBannerFetchesAtOnce * online::kBannerPictures.mostWork)
        << costs.size() << " decodes";
  }

  static constexpr std::size_t kBanners = 400;
};

// However many there are, they cost one start no more than its share of the processor, after which the
// game begins no decode and asks for no picture but those already under way; the next start has a share of
// its own. The time allowed is only for a machine busy with others' work: what is watched is processor time.
TEST_F(CostlyPictures, TakeNoMoreThanTheShareOfAStartAndTheNextStartDecodesAgain) {
  ASSERT_LT(costly().size(), engine::kMostBodyBytes);
  launch();
  const auto budget = online::DecodingBudget::current();
  ASSERT_TRUE(
      runUntil([&] { return budget->isSpent() || equipment.images.decodingCosts().size() == kBanners; },
               20 * std::chrono::duration_cast<std::chrono::milliseconds>(online::kDecodingPerStart)));
  ASSERT_TRUE(budget->isSpent()) << "each picture took less than a share of a start over " << kBanners;
  const int asked = picturesServed;
  const int decoded = equipment.images.decodes;
  runUntil([] { return false; }, 2s);  // time enough for a game that went on to ask for all the rest
  EXPECT_LE(picturesServed, asked + static_cast<int>(online::kBannerFetchesAtOnce));
  EXPECT_LE(equipment.images.decodes, decoded + static_cast<int>(online::kBannerFetchesAtOnce));
  expectTheShareSpentAndNoMore();
  EXPECT_TRUE(picturedBanners().empty());

  const int before = equipment.images.decodes;
  launch();
  EXPECT_TRUE(runUntil([this, before] { return equipment.images.decodes > before; }));
  EXPECT_LT(timeToClose(), 2s);
}

// The close does not wait for the decode under way.
TEST_F(CostlyPictures, DoNotHoldTheCloseUp) {
  launch();
  ASSERT_TRUE(runUntil([this] { return equipment.images.decodes > 0; }));
  EXPECT_LT(timeToClose(), 2s);
}

}  // namespace

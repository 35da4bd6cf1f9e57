#include "online/exchanges.h"

namespace {

// A new player, who sees the terms first and so reaches the title before the configuration has come.
class LargeConfiguration : public Exchanges {
 protected:
  LargeConfiguration() {
    save.set("confLang", std::int32_t{0});  // whoever plays in Korean accepts the terms first
    save.commit();
    config.heldUntil = titleIsUp.get_future().share();
  }

  // Ticks both boxes of the terms, as a finger would.
  void acceptTheTerms() {
    for (const engine::Vec2 box : {engine::Vec2{240, 435}, engine::Vec2{240, 80}}) {
      for (const auto kind : {engine::InputEvent::Kind::TouchBegan, engine::InputEvent::Kind::TouchEnded}) {
        game->director().queueInput({kind, box});
        game->runFrame();
      }
    }
  }

  std::promise<void> titleIsUp;
};

// The largest answer that a download may be: 3 MiB of banners with a link alone, which Base64 makes 4 MiB.
std::string mostBanners(std::size_t& count) {
  constexpr std::string_view kBanner = R"({"adlink":"a"})";
  const std::size_t room = engine::kMostBodyBytes / 4 * 3 - std::string_view(R"({"androad":[]})").size();
  std::string banners;
  for (count = 0; banners.size() + kBanner.size() + 1 <= room; ++count) {
    banners += (count == 0 ? "" : ",") + std::string(kBanner);
  }
  return R"({"androad":[)" + banners + "]}";
}

// The answer is read away from the frames and applied over a few of them, so the title that shows when it
// arrives plays on as before.
TEST_F(LargeConfiguration, ArrivingOnTheTitleKeepsEveryFrameShort) {
  std::size_t count = 0;
  config.body = encoded(mostBanners(count));
  ASSERT_LE(config.body.size(), engine::kMostBodyBytes);
  ASSERT_GT(count, 200'000U);
  launch();
  acceptTheTerms();
  ASSERT_TRUE(runUntil([this] { return onTitle(); })) << screen();
  static_cast<void>(framesWithin(500ms));  // the title's first frames, which load its pictures
  ASSERT_TRUE(g_Data.netBusy);
  titleIsUp.set_value();

  const Frames frames = framesWithin(kSlowdown * 2s);
  EXPECT_EQ(g_Data.adBanners.size(), count);
  EXPECT_EQ(g_Data.adBanners.back().link, "a");
  EXPECT_FALSE(g_Data.netBusy);
  EXPECT_TRUE(onTitle()) << screen();
  EXPECT_LT(frames.longest, kLongestFrame);
  EXPECT_LT(timeToClose(), 2s);
}

}  // namespace

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "online/banners.h"
#include "online/exchanges.h"
#include "online/planted_files.h"

// What many banners, or files planted where their pictures are kept, may cost the game.
namespace {

namespace fs = std::filesystem;
using testing::IsSubsetOf;

constexpr std::uintmax_t kMostCacheBytes = 64'000'000;

const std::string& largestPng() {
  static const std::string png = crafted::flatPng({960, 1600});
  return png;
}

class BannerBudget : public Exchanges {
 protected:
  BannerBudget() {
    cacheFolder = cache.file(inside);    // made at the start
    routes.set_keep_alive_max_count(1);  // or the server's threads would be taken by idle connections
    picture = [this](const std::string& name, Response& out) {
      const int now = ++answering;
      for (int most = mostAnswering; now > most && !mostAnswering.compare_exchange_weak(most, now);) {
      }
      std::this_thread::sleep_for(20ms);
      out.body = name.starts_with("large") ? largestPng() : pictureNamed(name);
      --answering;
    };
  }

  // Plays for that long, and checks what must hold whatever the server sends, and what the banners cost.
  void watchTheStart(std::chrono::milliseconds span) {
    expectAnEasyStart(span);
    EXPECT_LE(mostAnswering, static_cast<int>(online::kBannerFetchesAtOnce));
    expectTheCacheWithinBounds();
  }

  // The files in the game's folder but for its record.
  std::set<std::string> filesIn() const {
    std::set<std::string> files = cache.names(inside);
    files.erase(std::string(online::kCacheRecord));
    return files;
  }

  // Nothing beside the cache folder, and in it only pictures within the bounds of a banner, but for what
  // others put there.
  void expectTheCacheWithinBounds() {
    if (inside != ".") {
      EXPECT_THAT(cache.names(), IsSubsetOf({inside}));
    }
    std::uintmax_t total = 0;
    for (const std::string& name : filesIn()) {
      const std::string path = cache.file(inside + '/' + name);
      if (!others.contains(name) && fs::is_regular_file(fs::symlink_status(path))) {
        total += fs::file_size(path);
        EXPECT_LE(fs::file_size(path), engine::kMostBodyBytes) << name;
        const auto size = platform::PictureCodec().measure(cache.read(inside + '/' + name));
        EXPECT_TRUE(size && std::max(size->width, size->height) <= online::kBannerPictures.longestSide &&
                    std::int64_t{size->width} * size->height <= online::kBannerPictures.mostPixels)
            << name;
      }
    }
    EXPECT_LE(total, kMostCacheBytes);
  }

  std::set<const void*> spritesShown() const {
    std::set<const void*> sprites;
    for (const t_adbanner& banner : g_Data.adBanners) {
      sprites.insert(banner.sprite.get());
    }
    return sprites;
  }

  std::atomic<int> answering = 0;
  std::atomic<int> mostAnswering = 0;
  std::string inside = "ostrel";  // the game's folder, in the cache home
  std::set<std::string> others;   // what the game did not write there
};

// Two hundred pictures of the largest size would take 1.2 GB; five fit in the budget, and the rest are
// never asked for.
TEST_F(BannerBudget, ManyBannersAtTheBoundAreFetchedAFewAtATimeUntilTheBudgetIsSpent) {
  serveBanners(numberedNames("large", 200));
  watchTheStart(5s);
  ASSERT_TRUE(runUntil([] { return picturedBanners().size() == 5; }));
  EXPECT_EQ(picturesServed, 5);
  EXPECT_EQ(picturedBanners(), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(filesIn().size(), 5U);
  EXPECT_LT(timeToClose(), 2s);
}

// Each address tried costs the budget something, even when it gives a picture of a few pixels.
TEST_F(BannerBudget, ThousandsOfSmallBannersTakeNoMoreThanTheBudgetAndAFewConnections) {
  serveBanners(numberedNames("small", 3000));
  watchTheStart(6s);
  EXPECT_TRUE(runUntil([this] { return picturesServed > 100; }));
  EXPECT_LE(picturesServed, 512);
  EXPECT_LT(timeToClose(), 2s);
}

TEST_F(BannerBudget, BannersThatShareAnAddressShareOneDownloadAndOnePicture) {
  const std::vector<std::string> names(1000, "shared.png");
  serveBanners(names);
  watchTheStart(3s);
  ASSERT_TRUE(runUntil([] { return g_Data.adBanners.front().sprite != nullptr; }));
  EXPECT_EQ(picturesServed, 1);
  const std::set<const void*> sprites = spritesShown();
  ASSERT_EQ(sprites.size(), 1U);
  EXPECT_NE(*sprites.begin(), nullptr);
  EXPECT_EQ(filesIn(), std::set<std::string>{"shared.png"});
  EXPECT_LT(timeToClose(), 2s);
}

// The close waits for the work aside that has begun, so a picture whose decode ends once the game has been
// asked to close is not written out to the cache: its encode would only hold the close up.
TEST_F(BannerBudget, APictureDecodedAsTheGameClosesIsNotWrittenOut) {
  equipment.images.holdsDecodesUntilTheClose = true;
  serveBanners({"edge.png"});
  launch();
  ASSERT_TRUE(runUntil([this] { return equipment.images.decodes == 1; }));
  game->close();
  game.reset();
  EXPECT_EQ(equipment.images.decodingCosts().size(), 1U) << "the decode ended";
  EXPECT_EQ(equipment.images.encodes, 0);
  EXPECT_TRUE(filesIn().empty());
}

// Anyone may put files where the pictures are kept. None of them is read, followed, replaced or left to
// hold the game, and what the banners no longer name goes.
TEST_F(BannerBudget, FilesPlantedInTheCacheAreNeitherReadNorWrittenThrough) {
  inside = ".";
  cacheFolder = cache.path();
  serveBanners({"stale.png"});
  launch();
  ASSERT_TRUE(runUntil([this] { return filesIn() == std::set<std::string>{"stale.png"}; }));
  game.reset();
  const PlantedFiles planted(cache);
  const std::vector<std::string> plantedNames = PlantedFiles::names();
  others = {plantedNames.begin(), plantedNames.end()};
  // Lets a reader that waits on the pipe go on after a while, so that a game that waits shows as slow.
  const std::jthread writer([path = cache.file("pipe.png")](const std::stop_token& stop) {
    for (int tenth = 0; tenth < 30 && !stop.stop_requested(); ++tenth) {
      std::this_thread::sleep_for(100ms);
    }
    if (const int pipe = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); pipe >= 0) {
      ::close(pipe);
    }
  });
  serveBanners({"huge.png", "zero.png", "pipe.png", "link.png", "folder.png", "plain.png"});
  picturesServed = 0;

  watchTheStart(5s);
  ASSERT_TRUE(runUntil([] { return picturedBanners().size() == 6; }));
  EXPECT_EQ(picturesServed, 6);
  EXPECT_EQ(picturedBanners(), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(filesIn(), (std::set<std::string>{"huge.png", "zero.png", "pipe.png", "link.png", "folder.png",
                                              "plain.png"}));
  planted.expectUntouched();
  EXPECT_LT(timeToClose(), 2s);
}

}  // namespace

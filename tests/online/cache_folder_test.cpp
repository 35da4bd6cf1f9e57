#include <filesystem>

#include <sys/stat.h>

#include "online/exchanges.h"
#include "online/planted_files.h"

// The real game on a cache folder that holds, or leads to, files that are not the game's.
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// The server's pictures: two of them under names of the player's files.
const std::vector<std::string> kServed{"holiday.png", "fresh.png", "plain.png"};

class CacheFolder : public Exchanges {
 protected:
  CacheFolder() { putPlayersFiles(pictures); }

  // Plays with no server, on a configuration of the game's own that names the player's files, and then
  // with the server's.
  void playWithoutAndWithTheServer() {
    launch({}, R"({"androad":[{"adlink":"a","adimgurl":"http://x/holiday.png"},)"
               R"({"adlink":"a","adimgurl":"http://x/photo.jpg"}]})");
    runUntil([] { return false; }, 1s);
    EXPECT_THAT(picturedBanners(), IsEmpty());
    game.reset();
    serveBanners(kServed);
    launch();
    EXPECT_TRUE(runUntil([] { return picturedBanners().size() == kServed.size(); }));
    EXPECT_EQ(picturesServed, 3);
    game.reset();
  }

  // The server's pictures show, and nothing is written to the folder.
  void playWithTheServerOnAFolderNotUsed() {
    serveBanners(kServed);
    launch();
    EXPECT_TRUE(runUntil([] { return picturedBanners().size() == kServed.size(); }));
    game.reset();
    EXPECT_TRUE(fs::is_empty(cacheFolder));
  }

  // On a configuration of the game's own, which names the server's picture.
  void launchWithoutTheServer() {
    launch({}, R"({"androad":[{"adlink":"a","adimgurl":"http://x/fresh.png"}]})");
  }

  // A PNG of two by two grey pixels, of the first grey whose file has that size.
  static std::string aPictureOfTheSize(std::size_t size) {
    std::string file;
    for (int grey = 0; grey < 255 && file.size() != size; ++grey) {
      engine::Image image = crafted::flat({2, 2});
      for (std::size_t byte = 0; byte < image.pixels.size(); ++byte) {
        image.pixels[byte] = byte % 4 == 3 ? 255 : static_cast<std::uint8_t>(grey);
      }
      file = platform::PictureCodec().encode(image, "a.png").value();
    }
    return file;
  }

  TempFolder pictures;
};

// The game's folder is a link to a folder of the player's pictures: nothing is written through it, and
// the server's pictures show from memory.
TEST_F(CacheFolder, ALinkedFolderOfThePlayersPicturesIsLeftAsItWas) {
  cacheFolder = cache.file("ostrel");
  fs::create_symlink(pictures.path(), cacheFolder);
  const std::set<std::string> before = pictures.names();
  playWithoutAndWithTheServer();
  EXPECT_EQ(pictures.names(), before);
  expectPlayersFilesAsTheyWere(pictures);
  EXPECT_EQ(fs::read_symlink(cacheFolder), pictures.path());
  EXPECT_EQ(cache.names(), std::set<std::string>{"ostrel"});
  EXPECT_EQ(equipment.images.encodes, 0) << "a picture that no folder can keep is not written out";
}

// The game's folder is a real one that already holds the player's files: they stay byte for byte, and
// only the server's picture of a free name is kept beside them.
TEST_F(CacheFolder, AFolderSharedWithThePlayersFilesKeepsThemAsTheyWere) {
  cacheFolder = pictures.path();
  const std::set<std::string> before = pictures.names();
  playWithoutAndWithTheServer();
  expectPlayersFilesAsTheyWere(pictures);
  std::set<std::string> after = before;
  after.insert({"fresh.png", std::string(online::kCacheRecord)});
  EXPECT_EQ(pictures.names(), after);

  // A picture that the game wrote, which the player then replaced with a file of their own.
  fs::remove(pictures.file("fresh.png"));
  pictures.write("fresh.png", "the player's fresh picture");
  launch();
  EXPECT_TRUE(runUntil([] { return picturedBanners().size() == kServed.size(); }));
  EXPECT_EQ(picturesServed, 6);
  game.reset();
  EXPECT_EQ(pictures.read("fresh.png"), "the player's fresh picture");
  expectPlayersFilesAsTheyWere(pictures);
}

TEST_F(CacheFolder, AFolderOfAnotherUserIsNotUsed) {
  cacheFolder = cache.file("ostrel");
  fs::create_directory(cacheFolder);
  if (!giveToAnotherUser(cacheFolder)) {
    GTEST_SKIP() << "only root can give a folder to another user";
  }
  playWithTheServerOnAFolderNotUsed();
}

// Where the group or others may write, anyone could put a file under the name of a picture.
TEST_F(CacheFolder, AFolderThatOthersMayWriteToIsNotUsed) {
  for (const auto others : {fs::perms::group_write, fs::perms::others_write}) {
    cacheFolder = cache.file("ostrel");
    fs::create_directory(cacheFolder);
    fs::permissions(cacheFolder, fs::perms::owner_all | others);
    playWithTheServerOnAFolderNotUsed();
    fs::remove(cacheFolder);
  }
}

// The game kept a picture, and then the player put a picture of their own under its name, of the same
// size: whatever the way, the game neither shows it, with or without the server, nor removes it.
class APlayersPicture : public CacheFolder, public testing::WithParamInterface<PlayersWay> {};

TEST_P(APlayersPicture, OfTheSameSizeUnderAKeptNameIsNeitherShownNorRemoved) {
  serveBanners({"fresh.png"});
  launch();
  ASSERT_TRUE(runUntil([] { return picturedBanners().size() == 1; }));
  game.reset();
  launchWithoutTheServer();
  EXPECT_TRUE(runUntil([] { return picturedBanners().size() == 1; })) << "the kept picture shows";
  game.reset();
  const std::string players = aPictureOfTheSize(cache.read("fresh.png").size());
  ASSERT_EQ(players.size(), cache.read("fresh.png").size());
  waitForTheFileSystemClock(cache.file("fresh.png"));
  GetParam().put(cache, "fresh.png", players);

  launchWithoutTheServer();
  runUntil([] { return false; }, 1s);
  EXPECT_THAT(picturedBanners(), IsEmpty());
  game.reset();
  const int served = picturesServed;
  launch();
  EXPECT_TRUE(runUntil([] { return picturedBanners().size() == 1; }));
  EXPECT_EQ(picturesServed, served + 1) << "the server's picture was fetched again";
  game.reset();
  serveBanners({"other.png"});
  launch();
  EXPECT_TRUE(runUntil([] { return picturedBanners().size() == 1; }));
  game.reset();
  EXPECT_EQ(cache.read("fresh.png"), players);
  EXPECT_EQ(cachedFiles(), (std::set<std::string>{"fresh.png", "other.png"}));
}

INSTANTIATE_TEST_SUITE_P(CacheFolder, APlayersPicture, testing::ValuesIn(playersWays()),
                         [](const auto& way) { return std::string(way.param.name); });

// The game knows its files from its record, so however many files lie in the folder, the start reads
// none of them and the close is not held up.
TEST_F(CacheFolder, HundredsOfThousandsOfFilesInTheFolderNeitherGoNorHoldTheCloseUp) {
  constexpr int kPlanted = 300'000;
  plantEmptyFiles(cache, kPlanted);
  serveBanners(kServed);
  launch();
  runUntil([] { return false; }, 1s);
  EXPECT_LT(timeToClose(), 2s);
  EXPECT_GE(cache.names().size(), std::size_t{kPlanted});
}

}  // namespace

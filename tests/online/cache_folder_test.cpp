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
  ASSERT_EQ(::chown(cacheFolder.c_str(), 65534, 65534), 0);
  serveBanners(kServed);
  launch();
  EXPECT_TRUE(runUntil([] { return picturedBanners().size() == kServed.size(); }));
  game.reset();
  EXPECT_TRUE(fs::is_empty(cacheFolder));
}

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

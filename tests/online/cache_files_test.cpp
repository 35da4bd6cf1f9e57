#include <chrono>
#include <filesystem>
#include <numeric>

#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "online/banner_cache.h"
#include "online/files.h"
#include "online/planted_files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using online::BannerCache;
using online::OwnFolder;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr std::size_t kLimit = 100;
constexpr online::CacheBounds kBounds{.eachFile = kLimit, .total = 1000};

std::vector<std::string> with(std::vector<std::string> names, const std::vector<std::string>& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

std::uint64_t inodeOf(const std::string& path) {
  struct ::stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_ino;
}

class CacheFiles : public testing::Test {
 protected:
  CacheFiles() {
    cache.write("small.png", "bytes");
    cache.write("full.png", std::string(kLimit, 'x'));
    putPlayersFiles(cache);
  }

  std::unique_ptr<BannerCache> start(const std::vector<std::string>& names,
                                     const online::CacheBounds& bounds = kBounds) const {
    return BannerCache::keepOnly(cache.path(), names, bounds, stop.get_token());
  }

  // What the game's files take: all but the player's, the planted ones and the record.
  std::uintmax_t bytesOfTheGame() const {
    std::uintmax_t total = 0;
    for (const std::string& name : cache.names()) {
      const bool isOthers = playersFiles().contains(name) || name == online::kCacheRecord ||
                            name == "small.png" || name == "full.png" ||
                            std::ranges::count(PlantedFiles::names(), name) > 0;
      total += isOthers ? 0 : fs::file_size(cache.file(name));
    }
    return total;
  }

  void expectNothingUnfinished() const {
    for (const std::string& name : cache.names()) {
      EXPECT_FALSE(online::isUnfinishedFile(name) && !playersFiles().contains(name)) << name;
    }
  }

  TempFolder cache;
  PlantedFiles planted{cache};
  std::stop_source stop;
};

TEST_F(CacheFiles, OnlyRegularFilesWithinTheLimitAreReadAndNothingMakesTheReadingWait) {
  const auto folder = OwnFolder::open(cache.path());
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->readRegular("small.png", kLimit)->bytes, "bytes");
  EXPECT_EQ(folder->readRegular("full.png", kLimit)->bytes.size(), kLimit);
  const auto began = std::chrono::steady_clock::now();
  for (const std::string& name : with(PlantedFiles::names(), {"absent.png"})) {
    EXPECT_FALSE(folder->readRegular(name, kLimit)) << name;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
}

// The folders above the game's own are the player's to choose, links too; the game's own is not followed.
TEST_F(CacheFiles, AFolderThatIsALinkOrAnotherUsersIsNotUsedAndAMissingOneIsMadeForTheUserAlone) {
  const TempFolder home;
  fs::create_symlink(cache.path(), home.file("linked"));
  fs::create_directory(home.file("others"));
  ASSERT_EQ(::chown(home.file("others").c_str(), 65534, 65534), 0);
  home.write("plain", "a file");
  for (const char* name : {"linked", "others", "plain", "linked/"}) {
    EXPECT_FALSE(OwnFolder::open(home.file(name))) << name;
    EXPECT_FALSE(BannerCache::keepOnly(home.file(name), {}, kBounds, stop.get_token())) << name;
  }
  EXPECT_THAT(home.names(), UnorderedElementsAre("linked", "others", "plain"));
  EXPECT_TRUE(fs::is_empty(home.file("others")));

  fs::create_symlink(home.path(), cache.file("home"));
  EXPECT_TRUE(OwnFolder::open(cache.file("home/made/for/it")));
  EXPECT_EQ(fs::status(home.file("made/for/it")).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(OwnFolder::open(cache.file("home/made/for/it/")));
}

TEST_F(CacheFiles, APictureIsKeptWholeAndNothingUnderItsNameIsReplacedOrWrittenThrough) {
  const auto own = start({});
  ASSERT_TRUE(own);
  for (const auto& [name, bytes] : playersFiles()) {
    EXPECT_FALSE(own->keep(name, "picture")) << name;
  }
  for (const std::string& name : with(PlantedFiles::names(), {"small.png", "../up.png", "a/b.png"})) {
    EXPECT_FALSE(own->keep(name, "picture")) << name;
  }
  EXPECT_FALSE(own->keep("large.png", std::string(kLimit + 1, 'x')));
  EXPECT_TRUE(own->keep("new.png", "picture"));
  EXPECT_TRUE(own->keep("new.png", "another picture"));  // its own file, replaced
  EXPECT_EQ(own->read("new.png"), "another picture");
  EXPECT_EQ(cache.read("new.png"), "another picture");
  EXPECT_THAT(own->kept(), UnorderedElementsAre("new.png"));
  EXPECT_FALSE(own->read("small.png"));  // there, but not the game's

  planted.expectUntouched();
  expectPlayersFilesAsTheyWere(cache);
  EXPECT_EQ(cache.read("small.png"), "bytes");
  expectNothingUnfinished();
}

// The folder may be one that other programs use too: only what the game wrote goes.
TEST_F(CacheFiles, TheCacheKeepsOnlyTheNamedPicturesItWroteWithinItsBounds) {
  {
    const auto own = start({});
    for (const char* name : {"one.png", "two.png", "three.png"}) {
      ASSERT_TRUE(own->keep(name, std::string(kLimit, name[1])));
    }
  }
  const std::vector<std::string> named =
      with({"three.png", "small.png", "one.png", "holiday.png", "absent.png"}, PlantedFiles::names());
  const auto again = start(named);
  ASSERT_TRUE(again);
  EXPECT_THAT(again->kept(), UnorderedElementsAre("one.png", "three.png"));
  EXPECT_EQ(again->read("three.png"), std::string(kLimit, 'h'));
  EXPECT_FALSE(fs::exists(cache.file("two.png")));

  // Beyond the total, the pictures named first are the ones kept.
  EXPECT_THAT(start(named, {.eachFile = kLimit, .total = kLimit})->kept(), UnorderedElementsAre("three.png"));
  EXPECT_FALSE(fs::exists(cache.file("one.png")));
  EXPECT_THAT(start({}, {.eachFile = kLimit, .total = kLimit})->kept(), IsEmpty());
  EXPECT_EQ(bytesOfTheGame(), 0U);

  planted.expectUntouched();
  expectPlayersFilesAsTheyWere(cache);
  EXPECT_EQ(cache.read("small.png"), "bytes");
  EXPECT_EQ(cache.read("full.png"), std::string(kLimit, 'x'));
}

// As a game killed at the wrong moment leaves the folder: its record names a file it had not finished.
TEST_F(CacheFiles, AFileLeftUnfinishedGoesAtTheNextStartAndOneThePlayerPutUnderARecordedNameStays) {
  ASSERT_TRUE(start({})->keep("mine.png", "picture"));
  fs::remove(cache.file("mine.png"));
  cache.write("mine.png", "the player's own");  // another file under the recorded name
  cache.write(".unfinished-cut.png.q1w2e3", "cut sh");
  cache.write(".unfinished-whole.png.r4t5y6", "whole");
  fs::rename(cache.file(".unfinished-whole.png.r4t5y6"), cache.file("whole.png"));
  std::ofstream(cache.file(std::string(online::kCacheRecord)), std::ios::app)
      << "unfinished " << inodeOf(cache.file(".unfinished-cut.png.q1w2e3"))
      << " 10 .unfinished-cut.png.q1w2e3\n"
      << "unfinished " << inodeOf(cache.file("whole.png")) << " 5 .unfinished-whole.png.r4t5y6\n";

  const auto own = start({"mine.png", "whole.png", "cut.png"});
  ASSERT_TRUE(own);
  EXPECT_FALSE(fs::exists(cache.file(".unfinished-cut.png.q1w2e3")));
  EXPECT_THAT(own->kept(), UnorderedElementsAre("whole.png"));  // finished before the game was killed
  EXPECT_EQ(own->read("whole.png"), "whole");
  EXPECT_FALSE(own->read("mine.png"));
  EXPECT_FALSE(own->keep("mine.png", "picture"));
  EXPECT_EQ(cache.read("mine.png"), "the player's own");
  EXPECT_TRUE(start({})->kept().empty());
  EXPECT_EQ(cache.read("mine.png"), "the player's own");
  EXPECT_FALSE(fs::exists(cache.file("whole.png")));
  expectNothingUnfinished();
}

// What lies under the record's name, when it is not a record that the game wrote, stays as it was.
TEST_F(CacheFiles, ARecordNotOursIsNeverOverwrittenAndTheFolderIsThenNotUsed) {
  const std::string record = cache.file(std::string(online::kCacheRecord));
  const std::vector<std::function<void()>> records{
      [&] { cache.write(".ostrel-cache", "someone else's notes"); },
      [&] { cache.write(".ostrel-cache", ""); },
      [&] { cache.write(".ostrel-cache", "ostrel banner cache 1\n" + std::string(1 << 20, '\n')); },
      [&] { fs::create_symlink(cache.file("small.png"), record); },
      [&] { fs::create_directory(record); },
      [&] {
        cache.write(".ostrel-cache", "ostrel banner cache 1\n");
        ASSERT_EQ(::chown(record.c_str(), 65534, 65534), 0);
      },
  };
  for (std::size_t each = 0; each < records.size(); ++each) {
    fs::remove_all(record);
    records[each]();
    const auto before = fs::symlink_status(record).type();
    const std::string bytes =
        fs::is_regular_file(fs::symlink_status(record)) ? cache.read(".ostrel-cache") : "";
    EXPECT_FALSE(start({"small.png"})) << each;
    EXPECT_EQ(fs::symlink_status(record).type(), before) << each;
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(record)) ? cache.read(".ostrel-cache") : "", bytes)
        << each;
  }
  EXPECT_EQ(cache.read("small.png"), "bytes");
}

// Each game starts with its own configuration and keeps its own pictures, and all of them count.
TEST_F(CacheFiles, GamesThatShareTheFolderKeepItsBytesWithinTheBoundWhateverTheirConfigurations) {
  constexpr online::CacheBounds kSmall{.eachFile = 40, .total = 100};
  const std::vector<std::vector<std::string>> configurations{{"a1.png", "a2.png", "a3.png"},
                                                             {"b1.png", "b2.png", "b3.png"}};
  std::uintmax_t most = 0;
  for (int round = 0; round < 4; ++round) {
    std::vector<std::unique_ptr<BannerCache>> games;
    for (const auto& names : configurations) {
      games.push_back(start(names, kSmall));
      ASSERT_TRUE(games.back());
    }
    for (std::size_t picture = 0; picture < 3; ++picture) {
      for (std::size_t game = 0; game < games.size(); ++game) {
        games[(game + round) % 2]->keep(configurations[(game + round) % 2][picture], std::string(40, 'x'));
        most = std::max(most, bytesOfTheGame());
      }
    }
  }
  EXPECT_LE(most, kSmall.total);
  EXPECT_GE(most, 80U);
  expectPlayersFilesAsTheyWere(cache);
}

// Another game may hold the folder: the tidy waits a moment for it at most, and not at all on the close.
TEST_F(CacheFiles, TheTidyWaitsForAnotherGameOnlyBrieflyAndNotAtAllOnceTheGameCloses) {
  ASSERT_TRUE(start({})->keep("kept.png", "picture"));
  const util::Descriptor other(::open(cache.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_EQ(::flock(other.get(), LOCK_EX), 0);
  auto began = std::chrono::steady_clock::now();
  EXPECT_FALSE(start({"kept.png"}));
  EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
  stop.request_stop();
  began = std::chrono::steady_clock::now();
  EXPECT_FALSE(start({"kept.png"}));
  EXPECT_LT(std::chrono::steady_clock::now() - began, 100ms);
  ::flock(other.get(), LOCK_UN);
  EXPECT_FALSE(start({"kept.png"}));
  EXPECT_EQ(cache.read("kept.png"), "picture");
}

}  // namespace

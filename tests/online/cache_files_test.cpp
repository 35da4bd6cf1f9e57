#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <numeric>

#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "online/banner_cache.h"
#include "online/files.h"
#include "online/planted_files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using online::BannerCache;
using online::FolderStep;
using online::OwnFolder;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr std::size_t kLimit = 100;
constexpr online::CacheBounds kBounds{.eachFile = kLimit, .total = 1000};

std::vector<std::string> with(std::vector<std::string> names, const std::vector<std::string>& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

struct ::stat statusOf(const std::string& path) {
  struct ::stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

// The record's line for a picture as the game keeps it, with the device and inode changed by that much.
std::string keptLine(const std::string& path, int deviceOff = 0) {
  const struct ::stat status = statusOf(path);
  return "kept " + std::to_string(status.st_dev + deviceOff) + ' ' + std::to_string(status.st_ino) + ' ' +
         std::to_string(status.st_size) + ' ' + std::to_string(changedAt(path)) + ' ' +
         fs::path(path).filename().string() + '\n';
}

// Whether anything read a byte of the file while the work ran.
bool isReadDuring(const std::string& path, const std::function<void()>& work) {
  const util::Descriptor watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  EXPECT_GE(::inotify_add_watch(watch.get(), path.c_str(), IN_ACCESS), 0) << path;
  work();
  std::array<char, 4096> events{};
  return ::read(watch.get(), events.data(), events.size()) > 0;
}

// A folder of another user which the test only looks at: one made here and given away, where this user
// may do that, or else one of the system's.
std::string othersFolder(const TempFolder& home) {
  fs::create_directory(home.file("others"));
  if (giveToAnotherUser(home.file("others"))) {
    return home.file("others");
  }
  for (const char* system : {"/usr", "/etc", "/var"}) {
    struct ::stat status {};
    if (::stat(system, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid != ::geteuid() &&
        (status.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
      return system;
    }
  }
  return {};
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

  // A start whose every step in the folder the watch sees.
  std::unique_ptr<BannerCache> startWatched(const std::vector<std::string>& names,
                                            online::FolderWatch watch) const {
    auto folder = OwnFolder::open(cache.path(), std::move(watch));
    EXPECT_TRUE(folder);
    return folder ? BannerCache::keepOnly(std::move(*folder), names, kBounds, stop.get_token()) : nullptr;
  }

  std::string record() const { return cache.file(std::string(online::kCacheRecord)); }

  void appendToTheRecord(const std::string& lines) const {
    std::ofstream(cache.file(std::string(online::kCacheRecord)), std::ios::app) << lines;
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

  // No start uses the folder, and what lies under the record's name stays as it was.
  void expectTheFolderUnusedWithTheRecordAsItWas(std::size_t each) const {
    const std::string record = cache.file(std::string(online::kCacheRecord));
    const auto before = fs::symlink_status(record).type();
    const std::string bytes =
        fs::is_regular_file(fs::symlink_status(record)) ? cache.read(".ostrel-cache") : "";
    EXPECT_FALSE(start({"small.png"})) << each;
    EXPECT_EQ(fs::symlink_status(record).type(), before) << each;
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(record)) ? cache.read(".ostrel-cache") : "", bytes)
        << each;
    EXPECT_EQ(cache.names().size(), 3 + playersFiles().size() + PlantedFiles::names().size()) << each;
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
  home.write("plain", "a file");
  for (const char* name : {"linked", "plain", "linked/"}) {
    EXPECT_FALSE(OwnFolder::open(home.file(name))) << name;
    EXPECT_FALSE(BannerCache::keepOnly(home.file(name), {}, kBounds, stop.get_token())) << name;
  }
  EXPECT_THAT(home.names(), UnorderedElementsAre("linked", "plain"));

  fs::create_symlink(home.path(), cache.file("home"));
  EXPECT_TRUE(OwnFolder::open(cache.file("home/made/for/it")));
  EXPECT_EQ(fs::status(home.file("made/for/it")).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(OwnFolder::open(cache.file("home/made/for/it/")));

  const std::string others = othersFolder(home);
  if (others.empty()) {
    GTEST_SKIP() << "no folder of another user could be made or found";
  }
  EXPECT_FALSE(OwnFolder::open(others)) << others;
  EXPECT_FALSE(BannerCache::keepOnly(others, {}, kBounds, stop.get_token())) << others;
  EXPECT_FALSE(fs::exists(fs::path(others) / online::kCacheRecord)) << others;
}

// As ssh takes its own folder: one that the group or others may write to is not used, for anyone could
// put a file there under a picture's name. One that they may only read is the user's alone to change.
TEST_F(CacheFiles, AFolderThatTheGroupOrOthersMayWriteToIsNotUsed) {
  const TempFolder home;
  const std::map<std::string, fs::perms> modes{
      {"770", fs::perms::owner_all | fs::perms::group_all},
      {"707", fs::perms::owner_all | fs::perms::others_all},
      {"720", fs::perms::owner_all | fs::perms::group_write},
      {"702", fs::perms::owner_all | fs::perms::others_write},
      {"1777", fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all | fs::perms::sticky_bit},
      {"755", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                  fs::perms::others_exec}};
  for (const auto& [name, mode] : modes) {
    fs::create_directory(home.file(name));
    fs::permissions(home.file(name), mode);
    const bool isFit = name == "755";
    EXPECT_EQ(OwnFolder::open(home.file(name)).has_value(), isFit) << name;
    EXPECT_EQ(BannerCache::keepOnly(home.file(name), {}, kBounds, stop.get_token()) != nullptr, isFit)
        << name;
    EXPECT_EQ(fs::is_empty(home.file(name)), !isFit) << name;
    EXPECT_EQ(fs::status(home.file(name)).permissions(), mode) << name;
  }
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

// As games killed at the wrong moment leave the folder: the record in force names the next record and the
// next picture, which were cut short; a picture had taken its name just before the kill. Only those two
// go, and only while they are files of the user's within their bounds.
TEST_F(CacheFiles, AFileLeftUnfinishedGoesAtTheNextStartAndOneThePlayerPutUnderARecordedNameStays) {
  ASSERT_TRUE(start({})->keep("mine.png", "picture"));
  waitForTheFileSystemClock(cache.file("mine.png"));
  fs::remove(cache.file("mine.png"));
  cache.write("mine.png", "the player's own");  // another file under the recorded name
  auto unfinished = online::unfinishedAfter(statusOf(record()).st_ino);
  cache.write(unfinished.record, "ostrel banner cache 2\nkept");
  cache.write(unfinished.picture, "cut sh");
  cache.write("whole.png", "whole");
  cache.write(".unfinished-.ostrel-cache.1", "not the next record");
  const auto own = start({"mine.png", "whole.png"});
  ASSERT_TRUE(own);
  EXPECT_FALSE(fs::exists(cache.file(unfinished.record)));
  EXPECT_FALSE(fs::exists(cache.file(unfinished.picture)));
  EXPECT_THAT(own->kept(), IsEmpty());
  EXPECT_FALSE(own->read("mine.png"));
  EXPECT_FALSE(own->read("whole.png"));  // nothing can tell it from a file of the player's
  EXPECT_FALSE(own->keep("mine.png", "picture"));
  EXPECT_EQ(cache.read("mine.png"), "the player's own");
  EXPECT_EQ(cache.read("whole.png"), "whole");
  EXPECT_EQ(cache.read(".unfinished-.ostrel-cache.1"), "not the next record");

  // What is no file of the user's within the bound stays under those names, and the folder is then used
  // only as far as they let it be.
  const TempFolder outside;
  outside.write("precious", "the player's");
  unfinished = online::unfinishedAfter(statusOf(record()).st_ino);
  ASSERT_EQ(::mkfifo(cache.file(unfinished.record).c_str(), 0600), 0);
  cache.write(unfinished.picture, std::string(kLimit + 1, 'p'));
  EXPECT_FALSE(start({}));
  EXPECT_EQ(fs::symlink_status(cache.file(unfinished.record)).type(), fs::file_type::fifo);
  EXPECT_EQ(cache.read(unfinished.picture), std::string(kLimit + 1, 'p'));
  fs::remove(cache.file(unfinished.record));
  fs::remove(cache.file(unfinished.picture));
  fs::create_symlink(outside.file("precious"), cache.file(unfinished.picture));
  const auto linked = start({});
  ASSERT_TRUE(linked);
  EXPECT_EQ(fs::read_symlink(cache.file(unfinished.picture)), outside.file("precious"));
  EXPECT_EQ(outside.read("precious"), "the player's");
  expectPlayersFilesAsTheyWere(cache);
  planted.expectUntouched();
}

// Where the record cannot be written once a picture took its name, as when a file that is not the game's
// lies under the next record's name, the picture goes again: no record would name it, and nothing could
// then tell it from a file of the player's, which would keep its name from the cache for good.
TEST_F(CacheFiles, APictureThatTheRecordCouldNotNameGoesAgain) {
  const auto own = start({});
  ASSERT_TRUE(own);
  const std::string next = online::unfinishedAfter(statusOf(record()).st_ino).record;
  ASSERT_EQ(::mkfifo(cache.file(next).c_str(), 0600), 0);
  EXPECT_FALSE(own->keep("new.png", "picture"));
  EXPECT_FALSE(fs::exists(cache.file("new.png")));
  EXPECT_FALSE(own->read("new.png"));
  EXPECT_EQ(fs::symlink_status(cache.file(next)).type(), fs::file_type::fifo);
  fs::remove(cache.file(next));
  EXPECT_TRUE(own->keep("new.png", "picture"));
  EXPECT_THAT(start({"new.png"})->kept(), UnorderedElementsAre("new.png"));
  expectNothingUnfinished();
  expectPlayersFilesAsTheyWere(cache);
  planted.expectUntouched();
}

// Once the game wrote a picture, whatever the player does under its name makes the file theirs: it is
// neither read nor removed, and nothing is written over it, even where its inode, size and dates are
// those of the game's file, nor by the game that wrote it and still runs. A file under a kept name on
// another device is not the game's either.
TEST_F(CacheFiles, APlayersFileUnderAKeptNameIsNeitherReadNorRemovedHoweverItCameThere) {
  const std::string picture(40, 'g');
  const std::string players(40, 'p');
  for (const auto& way : playersWays()) {
    const std::string name = std::string(way.name) + ".png";
    const auto running = start({});
    ASSERT_TRUE(running->keep(name, picture)) << way.name;
    const auto inode = statusOf(cache.file(name)).st_ino;
    waitForTheFileSystemClock(cache.file(name));
    way.put(cache, name, players);
    EXPECT_TRUE(!way.keepsTheInode || statusOf(cache.file(name)).st_ino == inode) << way.name;
    std::optional<std::string> read;
    EXPECT_FALSE(isReadDuring(cache.file(name), [&] { read = running->read(name); })) << way.name;
    EXPECT_FALSE(read) << way.name;
    const auto again = start({name});
    ASSERT_TRUE(again) << way.name;
    EXPECT_THAT(again->kept(), IsEmpty()) << way.name;
    EXPECT_FALSE(again->read(name)) << way.name;
    EXPECT_FALSE(again->keep(name, picture)) << way.name;
    EXPECT_TRUE(start({}));
    EXPECT_EQ(cache.read(name), players) << way.name;
  }

  cache.write("moved.png", picture);
  appendToTheRecord(keptLine(cache.file("moved.png"), 1));
  EXPECT_THAT(start({"moved.png"})->kept(), IsEmpty());
  EXPECT_TRUE(start({}));
  EXPECT_EQ(cache.read("moved.png"), picture);
  appendToTheRecord(keptLine(cache.file("moved.png")));
  EXPECT_THAT(start({"moved.png"})->kept(), UnorderedElementsAre("moved.png"));  // the record's own line
  expectNothingUnfinished();
}

// What lies under the record's name, when it is not a record that the game wrote, stays as it was.
TEST_F(CacheFiles, ARecordNotOursIsNeverOverwrittenAndTheFolderIsThenNotUsed) {
  const std::string record = cache.file(std::string(online::kCacheRecord));
  const std::vector<std::function<void()>> records{
      [&] { cache.write(".ostrel-cache", "someone else's notes"); },
      [&] { cache.write(".ostrel-cache", "ostrel banner cache 2\n" + std::string(1 << 20, '\n')); },
      [&] { cache.write(".ostrel-cache", "ostrel banner cache 3\n"); },
      [&] { fs::create_symlink(cache.file("small.png"), record); },
      [&] { fs::create_directory(record); },
      [&] { ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0); },
  };
  for (std::size_t each = 0; each < records.size(); ++each) {
    fs::remove_all(record);
    records[each]();
    expectTheFolderUnusedWithTheRecordAsItWas(each);
  }
  EXPECT_EQ(cache.read("small.png"), "bytes");
}

TEST_F(CacheFiles, ARecordOfAnotherUserIsNeverOverwrittenAndTheFolderIsThenNotUsed) {
  cache.write(".ostrel-cache", "ostrel banner cache 2\n");
  if (!giveToAnotherUser(cache.file(".ostrel-cache"))) {
    GTEST_SKIP() << "only root can give a file to another user";
  }
  expectTheFolderUnusedWithTheRecordAsItWas(0);
}

// An empty record is one that a game made and was then killed, and an earlier version's record knows its
// files by their inodes and sizes alone: neither names a file that can be shown to be the game's, so the
// cache starts afresh and leaves every file as it was.
TEST_F(CacheFiles, AnEmptyRecordOrAnEarlierVersionsStartsTheCacheAfreshAndItsFilesStay) {
  cache.write(".unfinished-old.png.abc123", "an earlier version's");
  const auto earlier = [&](const std::string& name) {
    const struct ::stat status = statusOf(cache.file(name));
    return std::to_string(status.st_ino) + ' ' + std::to_string(status.st_size) + ' ' + name + '\n';
  };
  const std::vector<std::string> records{"", "ostrel banner cache 1\nkept " + earlier("small.png") +
                                                 "unfinished " + earlier(".unfinished-old.png.abc123") +
                                                 "kept " + earlier("full.png")};
  for (const std::string& bytes : records) {
    cache.write(".ostrel-cache", bytes);
    const auto own = start({"small.png", "new.png"});
    ASSERT_TRUE(own) << bytes;
    EXPECT_THAT(own->kept(), IsEmpty());
    EXPECT_FALSE(own->read("small.png"));
    EXPECT_TRUE(own->keep("new.png", "picture"));
    EXPECT_TRUE(start({}));
    EXPECT_FALSE(fs::exists(cache.file("new.png")));
    EXPECT_TRUE(cache.read(".ostrel-cache").starts_with("ostrel banner cache 2\n"));
    EXPECT_EQ(cache.read("small.png"), "bytes");
    EXPECT_EQ(cache.read("full.png"), std::string(kLimit, 'x'));
    EXPECT_EQ(cache.read(".unfinished-old.png.abc123"), "an earlier version's");
  }
  expectPlayersFilesAsTheyWere(cache);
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
// What is counted is what the game does: its tries for the lock and its pauses between them.
TEST_F(CacheFiles, TheTidyWaitsForAnotherGameOnlyBrieflyAndNotAtAllOnceTheGameCloses) {
  ASSERT_TRUE(start({})->keep("kept.png", "picture"));
  const util::Descriptor other(::open(cache.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_EQ(::flock(other.get(), LOCK_EX), 0);
  std::map<FolderStep, int> steps;
  const auto count = [&](FolderStep step) { ++steps[step]; };
  EXPECT_FALSE(startWatched({"kept.png"}, count));
  EXPECT_GT(steps[FolderStep::Pause], 1);
  EXPECT_LE(steps[FolderStep::Pause] * OwnFolder::kLockPause, OwnFolder::kLongestLockWait);
  EXPECT_EQ(steps[FolderStep::LockTry], steps[FolderStep::Pause] + 1);
  EXPECT_EQ(steps[FolderStep::Change], 0);

  // Asked to stop while it waits, and then before it begins.
  steps.clear();
  int afterTheStop = 0;
  EXPECT_FALSE(startWatched({"kept.png"}, [&](FolderStep step) {
    afterTheStop += stop.stop_requested() ? 1 : 0;
    if (++steps[step] == 3) {
      stop.request_stop();
    }
  }));
  EXPECT_EQ(afterTheStop, 0);
  steps.clear();
  EXPECT_FALSE(startWatched({"kept.png"}, count));
  EXPECT_THAT(steps, IsEmpty());
  ::flock(other.get(), LOCK_UN);
  EXPECT_FALSE(startWatched({"kept.png"}, count));
  EXPECT_THAT(steps, IsEmpty());
  EXPECT_EQ(cache.read("kept.png"), "picture");
}

// A kill stops the game between two steps on the disk; here the watch stops it so, by throwing.
struct Killed {};

// A folder of the player's files, where a game is stopped before its K-th change to the folder, as one
// killed there would be, and then started again.
class KilledGame {
 public:
  KilledGame() { putPlayersFiles(cache); }

  std::unique_ptr<BannerCache> start(const std::vector<std::string>& names, bool isWatched = false) {
    auto folder = OwnFolder::open(cache.path(), isWatched ? watch() : online::FolderWatch());
    return BannerCache::keepOnly(std::move(*folder), names, kBounds, stop.get_token());
  }
  // From here on, changes are counted, and the K-th is not made.
  void killAt(int change) {
    changes = 0;
    kill = change;
  }

  TempFolder cache;
  PlantedFiles planted{cache};
  std::stop_source stop;
  int changes = 0;

 private:
  online::FolderWatch watch() {
    return [this](FolderStep step) {
      if (step == FolderStep::Change && ++changes == kill) {
        throw Killed{};
      }
    };
  }

  int kill = -1;
};

// What the game is doing when it is killed, after what it did before.
struct Doing {
  const char* name;
  std::function<void(KilledGame&)> before;
  std::function<void(KilledGame&, int kill)> killed;
};

const std::map<std::string, std::vector<std::string>> kWritten{
    {"kept.png", {"picture", "replaced"}}, {"new.png", {"new picture"}}, {"another.png", {"another"}}};

const std::vector<Doing>& doings() {
  const auto keepFirst = [](KilledGame& game) { ASSERT_TRUE(game.start({})->keep("kept.png", "picture")); };
  static const std::vector<Doing> table{
      {"FirstStart", [](KilledGame&) {},
       [](KilledGame& game, int kill) {
         game.killAt(kill);
         game.start({"kept.png"}, true);
       }},
      {"Keep", keepFirst,
       [](KilledGame& game, int kill) {
         const auto own = game.start({"kept.png"}, true);
         game.killAt(kill);
         own->keep("new.png", "new picture");
       }},
      {"KeepAgain", keepFirst,
       [](KilledGame& game, int kill) {
         const auto own = game.start({"kept.png"}, true);
         game.killAt(kill);
         own->keep("kept.png", "replaced");
       }},
      {"Tidy",
       [](KilledGame& game) {
         const auto own = game.start({});
         ASSERT_TRUE(own->keep("kept.png", "picture") && own->keep("gone.png", "gone"));
         ASSERT_TRUE(own->keep("new.png", "new picture"));
         fs::remove(game.cache.file("new.png"));  // the player's: the entry goes, the name is free
         const auto unfinished =
             online::unfinishedAfter(statusOf(game.cache.file(std::string(online::kCacheRecord))).st_ino);
         game.cache.write(unfinished.record, "cut");
         game.cache.write(unfinished.picture, "cut");
       },
       [](KilledGame& game, int kill) {
         game.killAt(kill);
         game.start({"kept.png"}, true);
       }},
  };
  return table;
}

// Each file of the game's holds what the game wrote under that name, whether the cache claims it or it
// was placed just before the kill, and the player's files and names are as they were.
void expectOnlyTheGamesFilesChanged(const KilledGame& game) {
  for (const std::string& name : game.cache.names()) {
    const auto written = kWritten.find(name);
    if (written != kWritten.end()) {
      EXPECT_THAT(written->second, testing::Contains(game.cache.read(name))) << name;
    } else {
      EXPECT_TRUE(playersFiles().contains(name) || name == online::kCacheRecord ||
                  std::ranges::count(PlantedFiles::names(), name) > 0)
          << name;
    }
  }
  expectPlayersFilesAsTheyWere(game.cache);
  game.planted.expectUntouched();
}

void PrintTo(const Doing& doing, std::ostream* out) {
  *out << doing.name;
}

class AKilledGame : public testing::TestWithParam<Doing> {};

// Wherever the game is killed, the next start uses the cache, removes what was left unfinished and
// touches no other file. A picture that had just taken its name may be left as it is.
TEST_P(AKilledGame, LeavesAFolderThatTheNextStartUsesAndTidies) {
  const Doing& doing = GetParam();
  int changes = 0;
  {
    KilledGame whole;
    doing.before(whole);
    doing.killed(whole, 0);
    changes = whole.changes;
  }
  ASSERT_GT(changes, 0);
  RecordProperty("changes", changes);
  for (int kill = 1; kill <= changes; ++kill) {
    KilledGame game;
    doing.before(game);
    EXPECT_THROW(doing.killed(game, kill), Killed) << kill;
    const auto next = game.start({"kept.png", "new.png"});
    ASSERT_TRUE(next) << kill;
    if (std::string_view(doing.name) != "KeepAgain" && std::string_view(doing.name) != "FirstStart") {
      EXPECT_EQ(next->read("kept.png"), "picture") << kill;
    }
    for (const std::string& name : next->kept()) {
      EXPECT_THAT(kWritten.at(name), testing::Contains(next->read(name).value_or("none"))) << kill;
    }
    EXPECT_TRUE(next->keep("another.png", "another")) << kill;
    for (const std::string& name : game.cache.names()) {
      EXPECT_FALSE(online::isUnfinishedFile(name) && !playersFiles().contains(name)) << kill << ' ' << name;
    }
    EXPECT_FALSE(fs::exists(game.cache.file("gone.png"))) << kill;
    expectOnlyTheGamesFilesChanged(game);
  }
}

INSTANTIATE_TEST_SUITE_P(CacheFiles, AKilledGame, testing::ValuesIn(doings()),
                         [](const auto& doing) { return std::string(doing.param.name); });

}  // namespace

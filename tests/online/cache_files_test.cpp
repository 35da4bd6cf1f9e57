#include <chrono>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "online/banner_cache.h"
#include "online/files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t kLimit = 100;

class CacheFiles : public testing::Test {
 protected:
  CacheFiles() {
    outside.write("precious", "kept");
    cache.write("small.png", "bytes");
    cache.write("full.png", std::string(kLimit, 'x'));
    fs::resize_file(grow("large.png"), std::uintmax_t{1} << 30U);  // sparse: a gigabyte that takes no disk
    fs::create_symlink("/dev/zero", cache.file("zero.png"));
    fs::create_symlink(outside.file("precious"), cache.file("link.png"));
    ::mkfifo(cache.file("pipe.png").c_str(), 0600);
    fs::create_directory(cache.file("folder.png"));
  }

  std::string grow(const std::string& name) {
    cache.write(name, "");
    return cache.file(name);
  }

  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(cache.path())) {
      found.insert(entry.path().filename().string());
    }
    return found;
  }

  TempFolder cache;
  TempFolder outside;
};

TEST_F(CacheFiles, OnlyRegularFilesWithinTheLimitAreReadAndNothingMakesTheReadingWait) {
  EXPECT_EQ(online::readRegularFile(cache.file("small.png"), kLimit), "bytes");
  EXPECT_EQ(online::readRegularFile(cache.file("full.png"), kLimit)->size(), kLimit);
  const auto began = std::chrono::steady_clock::now();
  for (const char* name : {"large.png", "zero.png", "link.png", "pipe.png", "folder.png", "absent.png"}) {
    EXPECT_FALSE(online::readRegularFile(cache.file(name), kLimit)) << name;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
}

TEST_F(CacheFiles, AFileIsReplacedWholeAndALinkUnderItsNameIsNeverWrittenThrough) {
  for (const char* name : {"small.png", "link.png", "zero.png", "pipe.png", "large.png", "new.png"}) {
    EXPECT_TRUE(online::replaceFile(cache.path(), name, "picture")) << name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cache.file(name)))) << name;
    EXPECT_EQ(cache.read(name), "picture") << name;
  }
  EXPECT_EQ(outside.read("precious"), "kept");
  EXPECT_FALSE(online::replaceFile(cache.path(), "folder.png", "picture"));

  EXPECT_TRUE(online::replaceFile(cache.file("made/for/it"), "first.png", "picture"));
  EXPECT_EQ(cache.read("made/for/it/first.png"), "picture");
  for (const std::string& name : names()) {
    EXPECT_FALSE(online::isUnfinishedFile(name)) << name;
  }
}

// The folder may be one that other programs use too: only what the game would have written goes.
TEST_F(CacheFiles, TheCacheKeepsOnlyTheNamedPicturesWithinItsBoundsAndLeavesWhatIsNotOurs) {
  cache.write("unnamed.png", "old");
  cache.write("save.db", "not ours");
  cache.write("notes.txt", "not ours");
  cache.write(".unfinished-small.png.a1b2c3", "cut short");
  const std::vector<std::string> named{"small.png", "zero.png",   "link.png", "pipe.png",
                                       "large.png", "folder.png", "full.png", "absent.png"};

  EXPECT_EQ(online::keepOnly(cache.path(), named, {.eachFile = kLimit, .total = 1000}),
            (online::CachedFiles{{"small.png", 5}, {"full.png", kLimit}}));
  EXPECT_EQ(names(), (std::set<std::string>{"small.png", "full.png", "folder.png", "save.db", "notes.txt"}));
  EXPECT_EQ(outside.read("precious"), "kept");

  // Beyond the total, the pictures named first are the ones kept.
  EXPECT_EQ(online::keepOnly(cache.path(), named, {.eachFile = kLimit, .total = 100}),
            (online::CachedFiles{{"small.png", 5}}));
  EXPECT_FALSE(fs::exists(cache.file("full.png")));
}

}  // namespace

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/page.h"
#include "engine/sprite.h"
#include "stage.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// The paper platform's pictures, decoded slowly enough to be watched: each decoding waits for the gate
// to open, or when pairs may pass, for a second decoding to run beside it.
class WatchedCodec : public ImageCodec {
 public:
  explicit WatchedCodec(ImageCodec& paper) : paper_(paper) {}

  std::optional<PixelSize> measure(std::string_view file) const override { return paper_.measure(file); }
  std::optional<Image> decode(std::string_view file) const override {
    std::unique_lock lock(mutex_);
    ++begun;
    mostAtOnce = std::max(mostAtOnce, ++running);
    changed_.notify_all();
    changed_.wait_for(lock, 2s, [this] { return open || (pairsPass && mostAtOnce > 1); });
    --running;
    return paper_.decode(file);
  }
  std::optional<Image> decodeWithin(std::string_view file, const ImageBounds& /*bounds*/,
                                    const std::stop_token& /*stop*/) const override {
    return decode(file);
  }
  std::optional<std::string> encode(const Image& image, std::string_view name) const override {
    return paper_.encode(image, name);
  }
  bool save(const Image& image, const std::string& path) const override { return paper_.save(image, path); }

  void openGate() {
    const std::scoped_lock lock(mutex_);
    open = true;
    changed_.notify_all();
  }
  [[nodiscard]] bool waitForBegun(int count) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 2s, [this, count] { return begun >= count; });
  }

  mutable int begun = 0;
  mutable int running = 0;
  mutable int mostAtOnce = 0;
  bool open = false;
  bool pairsPass = true;

 private:
  ImageCodec& paper_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
};

// Pages are decoded ahead only where there is more than one processor.
class Decoding : public testing::Test {
 protected:
  Decoding() {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png", "g.png", "h.png"}) {
      paper.files[name] = "100 50";
    }
  }

  void SetUp() override {
    if (std::thread::hardware_concurrency() == 1) {
      GTEST_SKIP() << "one processor";
    }
  }

  PaperPlatform paper;
  Platform plain = paper.services();
  WatchedCodec codec{plain.images};
  Platform watched{plain.package, codec, plain.renderer, plain.typesetter, plain.audio, plain.http};
};

TEST_F(Decoding, TheFirstFrameOfASceneWaitsForAllItsPagesDecodedSideBySide) {
  Director director(watched);
  director.setDesignSize({480, 800});
  // Asked for in one order and drawn in the other, so the engine's thread needs the page asked for last.
  director.runWithScene([] {
    auto scene = std::make_unique<Scene>();
    scene->add<Sprite>("a.png").at(100, 100).z(1);
    scene->add<Sprite>("b.png").at(300, 300);
    return scene;
  });
  director.draw();
  EXPECT_EQ(paper.draws.size(), 2U);
  EXPECT_EQ(director.pictures().residentBytes(), std::size_t{2} * 100 * 50 * 4);
  EXPECT_GE(codec.mostAtOnce, 2);
}

TEST_F(Decoding, PicturesThatGoMidDecodingFinishWhatWasBegunAndDropTheRest) {
  codec.pairsPass = false;
  auto director = std::make_unique<Director>(watched);
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png", "g.png", "h.png"}) {
    static_cast<void>(director->pictures().frame(name));
  }
  ASSERT_TRUE(codec.waitForBegun(1));
  std::thread opener([this] {
    std::this_thread::sleep_for(50ms);
    codec.openGate();
  });
  director.reset();
  EXPECT_EQ(codec.running, 0);
  EXPECT_LT(codec.begun, 8);
  opener.join();
}

// The paper platform's files, where the opens named fail, counted from the first, as they do when every
// file descriptor is in use.
class FlakyPackage : public Package {
 public:
  FlakyPackage(Package& paper, std::map<std::string, std::set<int>> failingOpens)
      : paper_(paper), failingOpens_(std::move(failingOpens)) {}

  std::vector<std::string> list() const override { return paper_.list(); }
  PackagedFile open(const std::string& name) const override {
    const std::scoped_lock lock(mutex_);
    return failingOpens_[name].contains(++opens_[name]) ? PackagedFile{.mayComeLater = true}
                                                        : paper_.open(name);
  }
  void reportMissing(const std::string& name) override { paper_.reportMissing(name); }
  void reportDamaged(const std::string& file) override { paper_.reportDamaged(file); }

 private:
  Package& paper_;
  mutable std::map<std::string, std::set<int>> failingOpens_;
  mutable std::map<std::string, int> opens_;
  mutable std::mutex mutex_;
};

TEST(PassingFailures, AFileThatCannotBeOpenedNowIsOpenedAgainOnALaterAskAndNeverCalledMissing) {
  PaperPlatform paper;
  paper.files["measured.png.pixels"] = "8 8";
  paper.files["decoded.png.pixels"] = "8 8";
  const Platform plain = paper.services();
  FlakyPackage package(plain.package, {{"measured.png.pixels", {1}}, {"decoded.png.pixels", {2}}});
  Pictures pictures({package, plain.images, plain.renderer, plain.typesetter, plain.audio, plain.http});

  // The first ask cannot measure it and gives the placeholder, of 32 points; the next finds the picture.
  EXPECT_EQ(pictures.frame("measured.png").size, Size(32, 32));
  EXPECT_EQ(pictures.frame("measured.png").size, Size(4, 4));
  // Measured, but not decoded: the page is not broken, and the next draw decodes it.
  const Frame& decoded = pictures.frame("decoded.png");
  pictures.beginFrame();
  EXPECT_EQ(pictures.texture(*decoded.page), nullptr);
  EXPECT_NE(pictures.texture(*decoded.page), nullptr);
  EXPECT_THAT(paper.missing, testing::IsEmpty());
  EXPECT_THAT(paper.damaged, testing::IsEmpty());
}

// A sheet whose index or page cannot be opened at the start, as when every file descriptor is in use, is
// read again when it is preloaded or one of its frames is asked for, until it is read whole; no frame of
// it is remembered as missing meanwhile. Its page is opened for each of its two frames.
TEST(PassingFailures, ASheetThatCannotBeOpenedAtTheStartIsReadOnALaterAsk) {
  struct Case {
    std::string file;
    int failingOpens;  // the first ones
    int asksUntilFound;
  };
  for (const auto& [file, failures, asksUntilFound] :
       {Case{"cast.plist", 1, 1}, Case{"cast.plist", 3, 2}, Case{"pages/cast-0.png", 1, 1},
        Case{"pages/cast-0.png", 6, 2}}) {
    SCOPED_TRACE(file + " failing " + std::to_string(failures) + " times");
    std::set<int> failingOpens;
    for (int open = 1; open <= failures; ++open) {
      failingOpens.insert(open);
    }
    PaperPlatform paper;
    const Platform plain = paper.services();
    FlakyPackage package(plain.package, {{file, failingOpens}});
    Pictures pictures({package, plain.images, plain.renderer, plain.typesetter, plain.audio, plain.http});
    pictures.preload("cast.plist");
    for (int ask = 1; ask < asksUntilFound; ++ask) {
      EXPECT_EQ(pictures.frame("large.png").size, Size(32, 32));  // the placeholder's
    }
    const Frame& large = pictures.frame("large.png");
    ASSERT_NE(large.page, nullptr);
    EXPECT_EQ(large.page->file, "pages/cast-0.png");
    EXPECT_EQ(large.size, Size(50, 40));
    EXPECT_EQ(pictures.frame("small.png").page, large.page);
    EXPECT_THAT(paper.damaged, testing::IsEmpty());
    EXPECT_THAT(paper.missing, testing::Not(testing::Contains(file)));
  }
}

}  // namespace
}  // namespace engine

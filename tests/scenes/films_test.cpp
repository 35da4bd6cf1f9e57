#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "replay/player.h"
#include "replay/rig.h"
#include "scenes/cutscenes/film_tags.h"

namespace {

using engine::Node;
using engine::Sprite;

// Either film, opened from the options and watched frame by frame, with its clock in seconds since it began.
class Film : public testing::Test {
 protected:
  void open(const std::string& button, const std::string& scene, const std::string& window = "480 800") {
    frame_ = 0;
    if (rig.isRunning()) {
      rig.kill();
    }
    play("set saved 999\n set tutorial{0..59} true\n set isEndless true\n window " + window +
         "\n start Scene_Option\n tap \"" + button + "\"\n wait scene " + scene);
  }
  void play(const std::string& script) {
    const replay::Outcome outcome = replay::play(rig, script);
    ASSERT_EQ(outcome.verdict, replay::Verdict::Passed) << "line " << outcome.line << ": " << outcome.message;
  }

  void runTo(double seconds) {
    const auto frame = static_cast<int>(std::lround(seconds * 60));
    rig.runFrames(frame - frame_);
    frame_ = std::max(frame, frame_);
  }
  [[nodiscard]] double now() const { return frame_ / 60.0; }

  // The layer that holds the set.
  [[nodiscard]] Node& world() {
    return *findIn(rig.scene(),
                   [](const Node& node) { return dynamic_cast<const engine::Layer*>(&node) != nullptr; });
  }
  [[nodiscard]] Sprite& actor(int tag) {
    auto* sprite = world().find<Sprite>(tag);
    EXPECT_NE(sprite, nullptr) << "actor " << tag << " at " << now() << " s";
    return *sprite;
  }
  [[nodiscard]] std::vector<Sprite*> sprites(const std::function<bool(const Sprite&)>& wanted) {
    std::vector<Sprite*> found;
    for (const auto& child : world().children()) {
      if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite != nullptr && wanted(*sprite)) {
        found.push_back(sprite);
      }
    }
    return found;
  }
  // The floors of a film: parts of a background image, one floor high.
  [[nodiscard]] std::vector<Sprite*> floorStrips() {
    return sprites([](const Sprite& sprite) {
      return sprite.frame().page != nullptr && sprite.frame().size == engine::Size{480, 128};
    });
  }
  [[nodiscard]] engine::Frame cut(const std::string& picture, const engine::Rect& part) {
    return rig.director().pictures().cut(picture, part);
  }
  // The sprites on the set that show that part of a picture.
  [[nodiscard]] std::vector<Sprite*> showing(const engine::Frame& part) {
    return sprites([&part](const Sprite& sprite) {
      return sprite.frame().page == part.page && sprite.frame().source == part.source;
    });
  }
  [[nodiscard]] float windowHeight() { return rig.director().designSize().height; }

  // The brightest that any plain white sheet of this size on the set shows between two moments.
  float brightestFlash(engine::Size size, double from, double to) {
    float brightest = 0;
    for (runTo(from); now() < to; runTo(now() + 1 / 60.0)) {
      for (const Sprite* sheet : sprites([&](const Sprite& sprite) {
             return sprite.frame().page == nullptr && sprite.size() == size && sprite.z() == 9 &&
                    sprite.color() == engine::Color{255, 255, 255} && sprite.isVisible();
           })) {
        brightest = std::max(brightest, sheet->opacity());
      }
    }
    return brightest;
  }

  // The window's height that the floor strips leave uncovered, frame by frame between two moments.
  void expectStreamCoversWindow(double from, double to) {
    for (runTo(from); now() < to; runTo(now() + 1 / 60.0)) {
      std::vector<std::pair<float, float>> spans;
      for (const Sprite* strip : floorStrips()) {
        const engine::Rect box = strip->windowBounds();
        spans.emplace_back(box.y, box.y + box.height);
      }
      std::ranges::sort(spans);
      float reach = 0;
      for (const auto& [low, high] : spans) {
        reach = low <= reach + 0.5F ? std::max(reach, high) : reach;
      }
      ASSERT_GE(reach, windowHeight() - 0.5F) << "a gap at " << now() << " s";
    }
  }

  replay::Rig rig;

  static Node* findIn(const Node& parent, const std::function<bool(const Node&)>& wanted) {
    for (const auto& child : parent.children()) {
      if (wanted(*child)) {
        return child.get();
      }
      if (Node* below = findIn(*child, wanted)) {
        return below;
      }
    }
    return nullptr;
  }

 private:
  int frame_ = 0;
};

// The first floor and the plunge show the top floor of the first background, the main core its fourth.
// The zombies keep to their lanes: the further back, the higher up and the further behind.
TEST_F(Film, TheOpeningShowsItsFloorsAndKeepsTheZombiesInLanes) {
  open("Intro", "Scene_Cut01");
  const auto zombiesKeepLanes = [this](float ground) {
    for (int rank = 0; rank < kOpeningZombies; ++rank) {
      const Sprite& zombie = actor(TAG_OPENING_ZOMBIE + rank);
      EXPECT_FLOAT_EQ(zombie.y(), ground - 4 * static_cast<float>(zombie.z())) << "zombie " << rank;
      EXPECT_LT(zombie.z(), 5);
    }
  };
  const engine::Frame topFloor = cut("bg_001(480x128).png", {0, 0, 480, 128});
  runTo(1);
  EXPECT_TRUE(std::ranges::any_of(showing(topFloor), [](const Sprite* floor) {
    return floor->position() == engine::Vec2{0, 128} && floor->anchor() == engine::Anchor::TopLeft;
  }));
  zombiesKeepLanes(220);
  runTo(26);
  zombiesKeepLanes(40);

  // The strips of the plunge fade in from nothing.
  runTo(32.95);
  ASSERT_GE(showing(topFloor).size(), 8U);
  EXPECT_EQ(showing(topFloor).size(), floorStrips().size());
  for (const Sprite* strip : floorStrips()) {
    EXPECT_LT(strip->opacity(), 64);
  }
  runTo(37);
  EXPECT_EQ(showing(cut("bg_005(480x128).png", {0, 384, 480, 128})).size(), 1U);
}

// Jack looks round while he still breathes, Alice turns on the villain and lies down facing as before,
// the hook waits on the gun before it flies, and every flash is seen.
TEST_F(Film, TheEndingsPosesAndFlashesShow) {
  open("Ending", "Scene_CutEnd");
  runTo(0.5);
  EXPECT_EQ(showing(cut("bg_005(480x128).png", {0, 384, 480, 128})).size(), 1U);

  for (const auto& [seconds, turned] : {std::pair{6.4, false}, {7.0, true}, {7.3, true}, {8.0, false}}) {
    runTo(seconds);
    EXPECT_EQ(actor(TAG_ENDING_JACK).isFlippedX(), turned) << seconds << " s";
    EXPECT_GT(actor(TAG_ENDING_JACK).scaleX(), 0.9F) << seconds << " s";
  }
  EXPECT_GT(brightestFlash({480, 800}, 13.9, 14.2), 200) << "the shot";
  runTo(31);
  EXPECT_TRUE(actor(TAG_ENDING_ALICE).isFlippedX());
  EXPECT_GT(brightestFlash({480, 128}, 40.1, 40.3), 200) << "the gunfire";
  runTo(44.2);
  float claw = 0;
  for (; now() < 44.5; runTo(now() + 1 / 60.0)) {
    for (const Sprite* picture :
         sprites([](const Sprite& sprite) { return sprite.z() == 9 && sprite.frame().page; })) {
      claw = std::max(claw, picture->opacity());
    }
  }
  EXPECT_GT(claw, 200) << "the claw";
  runTo(45.5);
  EXPECT_FALSE(actor(TAG_ENDING_ALICE).isFlippedX());

  runTo(59.0);
  const Sprite& jack = actor(TAG_ENDING_JACK);
  const Sprite* hook = world().find<Sprite>(TAG_ENDING_HOOK);
  ASSERT_NE(hook, nullptr) << "no hook on the gun";
  EXPECT_EQ(hook->position(), jack.position());
  runTo(59.7);
  EXPECT_GE(hook->y(), jack.y() + 199);
}

// The index among the names of the frame that a sprite shows, or -1.
int shownOf(replay::Rig& rig, const Sprite& sprite, const std::vector<std::string>& names) {
  for (std::size_t at = 0; at < names.size(); ++at) {
    const engine::Frame& frame = rig.director().pictures().frame(names[at]);
    if (sprite.frame().page == frame.page && sprite.frame().source == frame.source) {
      return static_cast<int>(at);
    }
  }
  return -1;
}

// Jack's walk, which the opening never starts, runs through its four frames in turn; and Alice, told to
// stop changing, keeps the stage she shows.
TEST_F(Film, TheStepsThatNoPhaseTakesHoldTheirPoses) {
  open("Intro", "Scene_Cut01");
  play("enter fPlayerMove");
  const std::vector<std::string> walk{"intro_unit_00.png", "intro_unit_01.png", "intro_unit_02.png",
                                      "intro_unit_03.png"};
  std::vector<int> seen;
  for (const double until = now() + 0.85; now() < until; runTo(now() + 1 / 60.0)) {
    const int shown = shownOf(rig, actor(TAG_OPENING_JACK), walk);
    ASSERT_GE(shown, 0) << "at " << now() << " s";
    if (seen.empty() || seen.back() != shown) {
      seen.push_back(shown);
    }
  }
  ASSERT_GE(seen.size(), 8U);
  for (std::size_t step = 1; step < seen.size(); ++step) {
    EXPECT_EQ(seen[step], (seen[step - 1] + 1) % 4) << "step " << step;
  }

  open("Ending", "Scene_CutEnd");
  const std::vector<std::string> change{"ending_change_01.png", "ending_change_02.png",
                                        "ending_change_03.png", "ending_change_04.png"};
  runTo(31);
  const int before = shownOf(rig, actor(TAG_ENDING_ALICE), change);
  runTo(31.3);
  EXPECT_NE(shownOf(rig, actor(TAG_ENDING_ALICE), change), before) << "she changes until told";
  play("enter fStopChange");
  const int held = shownOf(rig, actor(TAG_ENDING_ALICE), change);
  ASSERT_GE(held, 0);
  for (const double until = now() + 1; now() < until; runTo(now() + 1 / 60.0)) {
    ASSERT_EQ(shownOf(rig, actor(TAG_ENDING_ALICE), change), held) << "at " << now() << " s";
  }
}

// In a window of the layouts' shape and in a tall one: floors stream past without a gap, the floor label
// stays clear of the band, the claw covers the whole window, and the countdown stays in view to its end.
class FilmWindow : public Film, public testing::WithParamInterface<const char*> {};

TEST_P(FilmWindow, FillsIt) {
  open("Intro", "Scene_Cut01", GetParam());
  expectStreamCoversWindow(32.85, 35.7);

  open("Ending", "Scene_CutEnd", GetParam());
  runTo(0.5);
  const auto core = showing(cut("bg_005(480x128).png", {0, 384, 480, 128}));
  ASSERT_EQ(core.size(), 1U);
  const engine::Rect band = core.front()->windowBounds();
  const Node* label = findIn(rig.scene(), [](const Node& node) {
    const auto* words = dynamic_cast<const engine::Label*>(&node);
    return words != nullptr && words->text() == "1000 F\nMAIN CORE";
  });
  ASSERT_NE(label, nullptr);
  EXPECT_LT(label->windowBounds().y + label->windowBounds().height, band.y);

  runTo(44.35);
  const auto claw = sprites([](const Sprite& sprite) { return sprite.z() == 9 && sprite.frame().page; });
  ASSERT_EQ(claw.size(), 1U);
  const engine::Rect covered = claw.front()->windowBounds();
  EXPECT_LE(covered.y, 0);
  EXPECT_GE(covered.y + covered.height, windowHeight());

  runTo(66.4);
  const engine::Rect count = world().find(TAG_ENDING_COUNTDOWN)->windowBounds();
  EXPECT_GE(count.y, 0);
  EXPECT_LE(count.y + count.height, windowHeight());
  expectStreamCoversWindow(69.4, 75);
  EXPECT_EQ(showing(cut("bg_005(480x128).png", {0, 384, 480, 128})).size(), floorStrips().size());
}

INSTANTIATE_TEST_SUITE_P(Films, FilmWindow, testing::Values("480 800", "1080 2400"));

}  // namespace

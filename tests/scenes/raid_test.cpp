/*
 * Opens the raid screen, asks for the boss's smoke by script and measures the puffs at their
 * start, half way and after their end. SetUp finds the first map by its tag; the puffs are then
 * looked for among that map's siblings, so the screen must not be replaced during a test.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "replay/player.h"
#include "replay/rig.h"

namespace {

using engine::Node;
using engine::Sprite;

constexpr int kFirstMap = 211;
constexpr int kBossShip = 220;
constexpr float kMapWidth = 1002;

void expectPasses(replay::Rig& rig, std::string_view script) {
  const replay::Outcome outcome = replay::play(rig, script);
  ASSERT_EQ(outcome.verdict, replay::Verdict::Passed) << "line " << outcome.line << ": " << outcome.message;
}

const Node* findTag(const Node& parent, int tag) {
  for (const auto& child : parent.children()) {
    if (child->tag() == tag) {
      return child.get();
    }
    if (const Node* below = findTag(*child, tag)) {
      return below;
    }
  }
  return nullptr;
}

class RaidHub : public testing::Test {
 protected:
  void SetUp() override {
    expectPasses(rig, "set saved 999\n set tutorial{0..59} true\n start Scene_Raid\n wait 0.5");
    map_ = findTag(rig.scene(), kFirstMap);
    // A fatal failure in SetUp keeps the test body from running, so the tests use map_ unchecked.
    ASSERT_NE(map_, nullptr);
  }

  // The puffs of smoke on the map layer, the copy at 0 first.
  std::vector<const Sprite*> puffs() {
    const engine::Frame& smoke = rig.director().pictures().frame("rocket_smog(32x32).png");
    std::vector<const Sprite*> found;
    for (const auto& child : map_->parent()->children()) {
      const auto* sprite = dynamic_cast<const Sprite*>(child.get());
      // Pictures can share a page, so the source rectangle must match too.
      if (sprite != nullptr && sprite->frame().page == smoke.page && sprite->frame().source == smoke.source) {
        found.push_back(sprite);
      }
    }
    // The second copy lies one map width to the left, so descending x puts copy 0 first: a boss at
    // x 700 gives puffs near 700 and -302.
    std::ranges::sort(found, [](const Sprite* a, const Sprite* b) { return a->x() > b->x(); });
    return found;
  }

  replay::Rig rig;
  const Node* map_ = nullptr;
};

// The boss smokes only when asked: a puff under it on each copy of the map, that rises, spreads and fades
// in five seconds, and is gone after them.
TEST_F(RaidHub, TheBossSmokesOnceWhenAsked) {
  EXPECT_TRUE(puffs().empty());
  const engine::Vec2 boss = findTag(*map_, kBossShip)->position();
  expectPasses(rig, "enter fCreateBossSmoke");
  auto made = puffs();
  ASSERT_EQ(made.size(), 2U);
  for (int copy = 0; copy < 2; ++copy) {
    const Sprite& puff = *made[copy];
    EXPECT_NEAR(puff.x(), boss.x - kMapWidth * static_cast<float>(copy), 3) << "copy " << copy;
    EXPECT_GE(puff.y(), boss.y + 185);
    EXPECT_LT(puff.y(), boss.y + 191);
    EXPECT_GE(puff.rotation(), 180);
    EXPECT_LT(puff.rotation(), 270);
    EXPECT_LT(puff.scaleX(), 0.21F);
  }
  const float startY = made[0]->y();

  // At 60 frames a second this is 2.5 s, half of the puff's life, where its opacity is near half
  // of 255.
  rig.runFrames(150);
  made = puffs();
  ASSERT_EQ(made.size(), 2U) << "at 2.5 s";
  EXPECT_NEAR(made[0]->y(), startY + 60, 2);
  EXPECT_NEAR(made[0]->scaleX(), 0.6F, 0.02F);
  EXPECT_NEAR(made[0]->opacity(), 128, 5);

  // This makes 310 frames in all, ten past the five seconds.
  rig.runFrames(160);
  EXPECT_TRUE(puffs().empty()) << "no more puffs after five seconds";
}

}  // namespace

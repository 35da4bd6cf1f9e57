#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "replay/player.h"
#include "replay/rig.h"
#include "replay/sight.h"
#include "ui/colors.h"

// The battles on a window wider than their layout: what they spread over the screen covers it, and what
// they place on their own 480-wide stage stays on it.
namespace {

using engine::Node;
using engine::Rect;
using engine::Sprite;

constexpr std::string_view kWide = "set saved 999\n set tutorial{0..59} true\n window 720 800\n";
constexpr float kWideWidth = 600;
constexpr float kLayoutMiddle = 240;

void expectPasses(replay::Rig& rig, const std::string& script) {
  const replay::Outcome outcome = replay::play(rig, std::string(kWide) + script);
  ASSERT_EQ(outcome.verdict, replay::Verdict::Passed) << "line " << outcome.line << ": " << outcome.message;
}

template <typename Wanted>
void collect(const Node& node, const Wanted& wanted, std::vector<const Sprite*>& found) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (sprite != nullptr && node.isVisible() && wanted(*sprite)) {
    found.push_back(sprite);
  }
  for (const auto& child : node.children()) {
    collect(*child, wanted, found);
  }
}

template <typename Wanted>
std::vector<const Sprite*> spritesWhere(replay::Rig& rig, const Wanted& wanted) {
  std::vector<const Sprite*> found;
  collect(rig.scene(), wanted, found);
  return found;
}

bool isFrame(replay::Rig& rig, const Sprite& sprite, const std::string& name) {
  const engine::Frame& frame = rig.director().pictures().frame(name);
  return sprite.frame().page == frame.page && sprite.frame().source == frame.source;
}

// The veil that rises over the odds is the first large white box seen fading in; the flashes only fade
// out.
TEST(WideBattles, TheFightsVeilWhitensTheWholeWindow) {
  replay::Rig rig;
  expectPasses(rig, "start Cerem_Boss");
  std::vector<const Sprite*> veils;
  for (int frame = 0; frame < 15 * 60 && veils.empty(); ++frame) {
    rig.runFrames(1);
    veils = spritesWhere(rig, [](const Sprite& sprite) {
      return dynamic_cast<const engine::Label*>(&sprite) == nullptr && sprite.color() == ui::Colors::White &&
             sprite.opacity() > 0 && sprite.opacity() < 64 && sprite.windowBounds().width >= 480;
    });
  }
  ASSERT_EQ(veils.size(), 1U);
  EXPECT_EQ(veils[0]->windowBounds(), Rect(0, 0, kWideWidth, 800));
}

// The sortie's stage keeps to the layout: the veil over its odds and the flash that opens its result whiten
// that and no more.
TEST(WideBattles, TheSortiesVeilAndFlashKeepToItsStage) {
  replay::Rig rig;
  expectPasses(rig,
               "start Scene_Ship\n draws 0 999 0\n tap \"SCRAMBLE\"\n wait scene Cerem_R_Sortie\n wait 8");
  std::vector<Rect> whitened;
  bool isFlashSeen = false;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    rig.runFrames(1);
    const auto boxes = spritesWhere(rig, [](const Sprite& sprite) {
      return sprite.frame().page == nullptr && sprite.color() == ui::Colors::White && sprite.opacity() > 0 &&
             sprite.windowBounds().width >= 400;
    });
    for (const Sprite* box : boxes) {
      whitened.push_back(box->windowBounds());
    }
    const bool isResultShown =
        !replay::boxesOf(rig, "Success!!").empty() || !replay::boxesOf(rig, "RETREAT").empty();
    isFlashSeen = isFlashSeen || (isResultShown && !boxes.empty());
  }
  EXPECT_TRUE(isFlashSeen);
  ASSERT_FALSE(whitened.empty());
  for (const Rect& area : whitened) {
    EXPECT_EQ(area, Rect(0, 0, 480, 800));
  }
}

// Each raid ceremony asks for a tap under its own title, in the middle of the raid's layout.
TEST(WideBattles, TheRaidCeremoniesAskForATapUnderTheirTitles) {
  struct Case {
    std::string name;
    std::string script;
    std::string title;
  };
  const std::vector<Case> cases{
      {"add ship", "set curFlr 120\n set smp15Cnt 2400\n start Scene_Raid\n tap \"800\"\n wait 3",
       "Successfully added!!"},
      {"crew level", "set raidMyMedalCnt 5000\n start Scene_Medalshop\n tap \"1,000\"\n wait 5",
       "Upgrade succeeded!!"},
      {"ship level", "set raidShip0Lv 2\n set bnkBal 7500000\n start Scene_Ship\n tap \"Upgrade\"\n wait 4",
       "Completed!!"},
  };
  for (const Case& one : cases) {
    replay::Rig rig;
    expectPasses(rig, one.script);
    const auto hints = replay::boxesOf(rig, "TAB ANYWHERE TO CONTINUE");
    const auto titles = replay::boxesOf(rig, one.title);
    ASSERT_EQ(hints.size(), 1U) << one.name << "\n" << replay::describeScreen(rig);
    ASSERT_EQ(titles.size(), 1U) << one.name << "\n" << replay::describeScreen(rig);
    EXPECT_NEAR(hints[0].centre().x, kLayoutMiddle, 0.5F) << one.name;
    EXPECT_NEAR(titles[0].centre().x, kLayoutMiddle, 0.5F) << one.name;
  }
}

// The missiles stand on the ship, smoking, from the moment the fleet opens fire; the last one waits a
// second before it flies.
TEST(WideBattles, TheSortiesMissilesWaitOnTheShipWithTheirSmoke) {
  replay::Rig rig;
  expectPasses(rig,
               "start Scene_Ship\n draws 0 999 0\n tap \"SCRAMBLE\"\n wait scene Cerem_R_Sortie\n wait 5.6");
  const auto missiles =
      spritesWhere(rig, [&rig](const Sprite& sprite) { return isFrame(rig, sprite, "rocket_02.png"); });
  ASSERT_EQ(missiles.size(), 3U);
  const auto puffs = spritesWhere(
      rig, [&rig](const Sprite& sprite) { return isFrame(rig, sprite, "rocket_smog(32x32).png"); });
  const engine::Vec2 last = missiles.back()->position();
  const auto puffsByLast = std::ranges::count_if(puffs, [last](const Sprite* puff) {
    return std::abs(puff->x() - last.x) <= 3 && std::abs(puff->y() - last.y) <= 3;
  });
  EXPECT_GE(puffsByLast, 1);
  EXPECT_EQ(missiles.back()->rotation(), 90) << "still waiting to turn";
}

}  // namespace

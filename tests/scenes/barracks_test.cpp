#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "replay/player.h"
#include "replay/rig.h"

namespace {

// How far the pixels of the recruit plate (rows from the top of a 480 by 800 window) move between two frames.
int changeOverRecruitPlate(replay::Rig& rig, float seconds) {
  const auto plate = [&rig] {
    rig.director().draw();
    return rig.renderer().readFrame();
  };
  const engine::Image before = plate();
  rig.runFrames(static_cast<int>(seconds * replay::kFramesPerSecond));
  const engine::Image after = plate();
  int change = 0;
  for (int row = 255; row < 300; ++row) {
    for (int column = 310; column < 450; ++column) {
      const auto at = static_cast<std::size_t>((row * after.size.width + column) * 4);
      for (std::size_t channel = 0; channel < 3; ++channel) {
        change = std::max(change, std::abs(after.pixels[at + channel] - before.pixels[at + channel]));
      }
    }
  }
  return change;
}

// The recruit button glows while a recruit can be paid; once the squad is complete its plate says so and
// shows no glow, which would otherwise pulse on over the word.
TEST(Barracks, OnlyAPossibleRecruitGlows) {
  struct Case {
    int squad;
    bool glows;
  };
  for (const Case each : {Case{3, true}, Case{4, false}}) {
    replay::Rig rig;
    const replay::Outcome outcome =
        replay::play(rig,
                     "set saved 999\n set tutorial{0..59} true\n"
                     " set bnkBal 100000100\n set solCnt " +
                         std::to_string(each.squad) + "\n start Scene_Soldier\n wait 1");
    ASSERT_EQ(outcome.verdict, replay::Verdict::Passed) << outcome.message;
    EXPECT_EQ(changeOverRecruitPlate(rig, 0.5F) > 40, each.glows) << "squad " << each.squad;
  }
}

}  // namespace

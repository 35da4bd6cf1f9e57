#include <gtest/gtest.h>

#include "replay/player.h"
#include "replay/rig.h"
#include "ui/navigation.h"

namespace {

void expectPasses(replay::Rig& rig, std::string_view script) {
  const replay::Outcome outcome = replay::play(rig, script);
  EXPECT_EQ(outcome.verdict, replay::Verdict::Passed) << "line " << outcome.line << ": " << outcome.message;
}

// A tap hurries the result ceremony on at four times the speed, which is global: a screen that replaces
// the patrol screen meanwhile must not inherit it.
TEST(PatrolScreen, LeavingDuringTheHurriedCeremonyRestoresNormalSpeed) {
  replay::Rig rig;
  expectPasses(rig, R"(set saved 999
                       set tutorial{0..59} true
                       set patArea0stat 1
                       start Scene_Patrol
                       wait 0.2
                       tap "RESULT"
                       tap 240 400
                       expect timescale 4)");
  ui::goTo(ui::Screen::Car);
  expectPasses(rig, "wait scene Scene_Car\n expect timescale 1\n wait 1\n expect timescale 1");
}

}  // namespace

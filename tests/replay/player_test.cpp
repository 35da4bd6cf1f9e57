// Every scenario leans on the player, so above all it must be able to fail.

#include "replay/player.h"

#include <gmock/gmock.h>

#include "engine/label.h"
#include "engine/menu.h"
#include "model/game_data.h"
#include "replay/rig.h"
#include "replay/script.h"
#include "support/temp_folder.h"

namespace {

using replay::Verdict;
using testing::HasSubstr;

// A button that shows how often it was tapped.
void addCounter(engine::Node& parent, const std::string& name, engine::Vec2 position) {
  auto& button = parent.add<engine::MenuItem>(engine::Size{80, 40}).at(position);
  button.add<engine::Label>("Tap\n\"me\"", 14).at(40, 20);
  auto& count = parent.add<engine::Label>(name + " 0", 14).at(position + engine::Vec2(0, 40));
  button.onTap([&count, name, taps = 0](engine::MenuItem&) mutable {
    count.text(name + " " + std::to_string(++taps));
  });
}

std::unique_ptr<engine::Scene> createTestScene() {
  auto scene = std::make_unique<engine::Scene>();
  addCounter(*scene, "low", {100, 100});
  addCounter(*scene, "right", {300, 500});
  addCounter(*scene, "left", {100, 500});
  scene->add<engine::Node>().visible(false).add<engine::Label>("hidden", 14).at(240, 400);
  scene->add<engine::Label>("outside", 14).at(240, 900);
  auto& late = scene->add<engine::Label>("late", 14).at(240, 300).visible(false);
  late.after(30, [&late] { late.visible(true); });
  return scene;
}

class PlayerTest : public testing::Test {
 protected:
  replay::Outcome play(std::string_view script) { return replay::play(rig, script); }

  void startTestScene() {
    rig.start(std::nullopt);
    rig.runFrames(10 * replay::kFramesPerSecond);  // until the launch has come to rest
    rig.director().replaceScene(createTestScene);
    rig.runFrames(1);
    rig.audio().stopMusic();
  }

  void expectPasses(std::string_view script) {
    const replay::Outcome outcome = play(script);
    EXPECT_EQ(outcome.verdict, Verdict::Passed) << "line " << outcome.line << ": " << outcome.message;
  }

  replay::Rig rig;
};

TEST_F(PlayerTest, RefusesAScriptThatMakesNoSenseAndNamesTheLine) {
  for (const std::string line :
       {"dance", "expect", "tap", "back 1", "wait soon", "wait nan", "wait -1", "expect text \"open",
        "tap \"\\q\"", "set noSuchKey 1", "set saved 1.5", "set saved 99999999999", "set tutorial0 yes",
        "set tutorial{5..2} true", "clock noon", "start Scene_None", "expect no call noSuchMethod",
        "expect no sound S_none.wav"}) {
    const replay::Outcome outcome = play("# comment\n\n" + line);
    EXPECT_EQ(outcome.verdict, Verdict::Unreadable) << line;
    EXPECT_EQ(outcome.line, 3) << line;
  }
}

TEST_F(PlayerTest, EveryCheckFailsWhenItDoesNotHold) {
  startTestScene();
  rig.audio().playEffect("S_gunLoop.wav", true);
  rig.host().call(bridge::Method::PurchaseIAB, std::vector<bridge::Value>{3});
  expectPasses(
      "expect sound S_gunLoop.wav\n expect loop S_gunLoop.wav\n expect call purchaseIAB 3\n"
      "expect no call purchaseIAB 4\n expect timescale 1\n expect no music");
  for (const std::string line : {"expect text \"hidden\"",
                                 "expect text \"outside\"",
                                 "expect text \"low\"",
                                 "expect no text \"low 0\"",
                                 "expect text containing \"idde\"",
                                 "expect no text containing \"low\"",
                                 "tap \"low 0\" 2",
                                 "wait text \"never\"",
                                 "expect key smp0Cnt 7",
                                 "expect key smp0Cnt 1..9",
                                 "expect call purchaseIAB 4",
                                 "expect no call purchaseIAB",
                                 "expect sound S_no.wav",
                                 "expect no sound S_gunLoop.wav",
                                 "expect no loops",
                                 "expect loop S_no.wav",
                                 "expect music M_game.mp3",
                                 "expect timescale 2",
                                 "expect quit",
                                 "enter Callback_None"}) {
    EXPECT_EQ(play(line).verdict, Verdict::Failed) << line;
  }
  EXPECT_EQ(play("kill\n expect no text \"low 0\"").verdict, Verdict::Failed);
}

TEST_F(PlayerTest, TapsCountLabelsFromTheTopThenFromTheLeft) {
  startTestScene();
  expectPasses(R"(tap "Tap\n\"me\""
                  expect text "left 1"
                  tap "Tap\n\"me\"" 2
                  expect text "right 1"
                  tap 100 100
                  drag 100 100 100 300
                  expect text "low 1")");
}

TEST_F(PlayerTest, TheClockRunsWithTheFrames) {
  startTestScene();
  expectPasses("clock 2026-03-01T00:00:00\n wait text \"late\"\n wait 60.5\n clock +100\n clock -10");
  EXPECT_EQ(rig.now(), replay::parseTime("2026-03-01T00:03:00"));
}

TEST_F(PlayerTest, KeysAreReadFromWhatWasCommitted) {
  expectPasses(
      "set tutorial{2..4} true\n set bnkBal 5000000000\n set smp0Cnt 150\n expect key tutorial{2..4} true\n"
      "expect key tutorial5 false\n expect key bnkBal 4999999999..5000000000");
  rig.save().set("smp0Cnt", 7);
  expectPasses("expect key smp0Cnt 150");
}

TEST_F(PlayerTest, AScreenSavesOnItsWayOutWhenClosedButNotWhenKilled) {
  struct SavingScene : engine::Scene {
    void onExit() override { g_Data.set(g_Data.smpTbl[0].smpCnt, 9); }
  };
  for (const char* ending : {"kill\n expect key smp0Cnt 0", "close\n expect key smp0Cnt 9"}) {
    startTestScene();
    rig.director().replaceScene([] { return std::make_unique<SavingScene>(); });
    rig.runFrames(1);
    expectPasses(ending);
  }
}

TEST_F(PlayerTest, WhatIsMissingFailsTheRunAfterItsShots) {
  const TempFolder folder;
  startTestScene();
  rig.scene().add<engine::Sprite>("no_picture.png");
  rig.audio().playEffect("no_sound.wav", false);
  const replay::Outcome outcome = play("window 240 400\n shot " + folder.file("new/shot.png"));
  EXPECT_EQ(outcome.verdict, Verdict::Failed);
  EXPECT_THAT(outcome.message, HasSubstr("no_picture.png, no_sound.wav"));
  EXPECT_EQ(platform::PictureCodec().measure(folder.read("new/shot.png")), (engine::PixelSize{240, 400}));
}

// A picture of the package answers as the PNG that a server would send, though the package holds it packed.
TEST_F(PlayerTest, APictureOfThePackageAnswersARequestAsAPng) {
  expectPasses("answer url banner icon.png");
  std::string body;
  rig.server().get("http://127.0.0.1/banner.png",
                   [&body](engine::HttpResponse response) { body = std::move(response.body); });
  rig.server().deliverAnswers({});
  EXPECT_EQ(platform::PictureCodec().measure(body), (engine::PixelSize{256, 256}));
  EXPECT_TRUE(body.starts_with("\x89PNG"));
}

// A packaged file that is there but does not read fails the run as one that is not there does.
TEST_F(PlayerTest, ADamagedFileOfThePackageFailsTheRun) {
  startTestScene();
  rig.package().reportDamaged("pages/UI_3-0.pixels");
  const replay::Outcome outcome = play("wait 0.1");
  EXPECT_EQ(outcome.verdict, Verdict::Failed);
  EXPECT_THAT(outcome.message, HasSubstr("pages/UI_3-0.pixels"));
}

}  // namespace

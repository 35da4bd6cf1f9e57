/*
 * Tests how a Director changes scenes, scales time and runs work given to it by other threads.
 * Test scenes write their creation, key and exit into a shared diary, which is compared after an
 * exact number of frames. Scene changes and posted work wait for a frame, so the count of steps
 * matters. The WorkAside tests own their director, to watch it quit or be destroyed.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stop_token>
#include <thread>

#include "stage.h"
#include "support/telling_when_gone.h"

namespace engine {
namespace {

class Diarist : public Scene {
 public:
  // Runs when the director calls the factory, so the plus marks when a scene is made, not when it
  // is requested.
  Diarist(std::string& diary, char name) : diary_(diary), name_(name) { write("+"); }

  void update(float dt) override {
    ++updates;
    passed += dt;
  }
  void onKeyReleased() override { write("back "); }
  void onExit() override { write("-"); }

  int updates = 0;
  float passed = 0;

 private:
  // The braces give a string of two characters, the name and a space; parentheses would take the
  // name as a repeat count.
  void write(const char* event) { diary_ += event + std::string{name_, ' '}; }

  std::string& diary_;
  char name_;
};

class Scenes : public Stage {
 protected:
  SceneFactory named(char name) {
    return [this, name] { return std::make_unique<Diarist>(diary, name); };
  }
  // The change happens in the frame; before it scene() is still the empty one, and the cast would
  // throw.
  Diarist& start(char name) {
    stageDirector.replaceScene(named(name));
    frames(1);
    return dynamic_cast<Diarist&>(scene());
  }
};

TEST_F(Scenes, TheLastRequestWinsAndTheOldSceneGoesFirst) {
  start('A');
  stageDirector.replaceScene(named('B'));
  stageDirector.replaceScene(named('C'));
  EXPECT_EQ(diary, "+A ");
  // B's factory was never called, and the key sent with the changing frame reaches neither A nor
  // C.
  send(InputEvent::Kind::BackKeyReleased);
  EXPECT_EQ(diary, "+A -A +C ");
}

TEST_F(Scenes, AFadeChangesSceneAtItsMiddleAndHoldsInputToItsEnd) {
  start('A');
  stageDirector.replaceScene(named('B'), 0.5F);
  // A frame counts 1/60 s, so the fade of 0.5 s lasts 30 frames and the scene changes in the 15th.
  frames(14);
  EXPECT_EQ(diary, "+A ");
  frames(1);
  EXPECT_EQ(diary, "+A -A +B ");
  frames(14);
  // Frame 30, the last of the fade: its key is dropped, not kept for later.
  send(InputEvent::Kind::BackKeyReleased);
  EXPECT_EQ(diary, "+A -A +B ");
  send(InputEvent::Kind::BackKeyReleased);
  EXPECT_EQ(diary, "+A -A +B back B ");
}

TEST_F(Scenes, TheTimeScaleSpeedsTheUpdateButNotTheFade) {
  Diarist& first = start('A');
  stageDirector.setTimeScale(3);
  frames(10);
  EXPECT_NEAR(first.passed, 0.5F, 1e-5F);
  stageDirector.setTimeScale(0);
  stageDirector.replaceScene(named('B'), 0.5F);
  frames(15);
  EXPECT_EQ(diary, "+A -A +B ");
  EXPECT_EQ(dynamic_cast<Diarist&>(scene()).passed, 0);
}

TEST_F(Scenes, ASceneUnderAPushedOneStandsStill) {
  Diarist& lower = start('A');
  auto& mover = lower.add<Node>().run(moveBy(1, {60, 0}));
  stageDirector.pushScene(named('B'));
  frames(20);
  send(InputEvent::Kind::BackKeyReleased);
  stageDirector.popScene();
  frames(2);
  EXPECT_EQ(diary, "+A +B back B -B ");
  // A is updated in two of the 24 frames stepped; 60 points in 1 s is one point a frame, so the
  // node has moved 2.
  EXPECT_EQ(lower.updates, 2);
  EXPECT_NEAR(mover.x(), 2, 0.01);
}

TEST_F(Scenes, WorkPostedFromAnotherThreadRunsInTheNextFrame) {
  std::thread([this] { stageDirector.post([this] { diary += "posted"; }); }).join();
  EXPECT_EQ(diary, "");
  frames(2);
  EXPECT_EQ(diary, "posted");
}

// A burst of finished work is spread over frames in its order, so that no frame freezes for it.
TEST_F(Scenes, PostedWorkTakesOnlyAShareOfEachFrame) {
  for (int piece = 0; piece < 40; ++piece) {
    stageDirector.post([this, piece] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      diary += std::to_string(piece) + ' ';
    });
  }
  frames(1);
  EXPECT_FALSE(diary.empty());
  // Ten pieces make 20 characters, so at most nine ran in the first frame.
  EXPECT_LT(diary.size(), std::string("0 1 2 3 4 5 6 7 8 9 ").size());
  frames(40);
  std::string all;
  for (int piece = 0; piece < 40; ++piece) {
    all += std::to_string(piece) + ' ';
  }
  EXPECT_EQ(diary, all);
}

TEST_F(Scenes, WorkAsideRunsOnAnotherThreadInOrderAndFinishesInAFrame) {
  const auto engineThread = std::this_thread::get_id();
  std::promise<void> bothDone;
  for (const char* word : {"a", "b"}) {
    stageDirector.runAside([&, word]() -> std::function<void()> {
      EXPECT_NE(std::this_thread::get_id(), engineThread);
      if (*word == 'b') {
        bothDone.set_value();
      }
      return [&, word] {
        EXPECT_EQ(std::this_thread::get_id(), engineThread);
        diary += word;
      };
    });
  }
  bothDone.get_future().wait();
  EXPECT_EQ(diary, "");  // only a frame runs what they return
  // The second job signals before it returns its ending, which may therefore arrive late. The
  // limit makes a lost ending fail the test instead of hanging it.
  for (int frame = 0; diary.size() < 2 && frame < 5000; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frames(1);
  }
  EXPECT_EQ(diary, "ab");
}

// The director waits for the piece of work that has begun, and drops the rest with their endings.
TEST(WorkAside, WhatHasNotBegunWhenTheDirectorGoesIsDropped) {
  PaperPlatform paper;
  auto director = std::make_unique<Director>(paper.services());
  std::promise<void> begun;
  std::promise<void> dropped;
  std::atomic<int> done = 0;
  // Ends once dropped is set, when the next closure is destroyed. A director that waited for this
  // job before dropping the queue would hang.
  director->runAside([&, going = dropped.get_future().share()]() -> std::function<void()> {
    begun.set_value();
    going.wait();
    ++done;
    return [] { ADD_FAILURE() << "finished after its director"; };
  });
  director->runAside([&done, told = tellingWhenGone(dropped)]() -> std::function<void()> {
    ++done;
    return {};
  });
  // Otherwise the first job itself could be dropped before it began.
  begun.get_future().wait();
  director.reset();
  EXPECT_EQ(done, 1);
}

// A game asked to close has quit before its director goes: work aside can give up from then on.
TEST(WorkAside, TheClosingIsAskedForAsTheDirectorQuits) {
  PaperPlatform paper;
  Director director(paper.services());
  const std::stop_token closing = director.closing();
  EXPECT_FALSE(closing.stop_requested());
  director.quit();
  EXPECT_TRUE(closing.stop_requested());
}

// The stop comes before the director waits for the work that runs, so long work that watches it ends the
// close at once, and what waits behind it is not begun.
TEST(WorkAside, WorkThatWatchesTheClosingGivesUpAsTheDirectorGoes) {
  PaperPlatform paper;
  auto director = std::make_unique<Director>(paper.services());
  std::promise<void> begun;
  std::atomic<bool> sawStop = false;
  director->runAside([&, stop = director->closing()]() -> std::function<void()> {
    begun.set_value();
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nothing notifies this wait and its condition stays false, so the stop or the ten seconds end
    // it.
    std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(10), [] { return false; });
    sawStop = stop.stop_requested();
    return {};
  });
  for (int waiting = 0; waiting < 10; ++waiting) {
    director->runAside([] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      return std::function<void()>{};
    });
  }
  begun.get_future().wait();
  const auto closing = std::chrono::steady_clock::now();
  director.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(2));
  EXPECT_TRUE(sawStop);
}

}  // namespace
}  // namespace engine

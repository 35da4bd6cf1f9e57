/*
 * Runs actions on nodes and checks positions, callbacks and the diary after a given number of
 * frames. At time scale 1, 60 frames make one second, so durations convert directly into frame
 * counts. note() leaves its text in the diary, which shows the order of the steps and which of
 * them never ran.
 */
#include "stage.h"

namespace engine {
namespace {

using Actions = Stage;

// A frame of about 16.7 ms holds four delays of 4 ms; the fifth ends at 20 ms, in the second
// frame.
TEST_F(Actions, EveryDueStepRunsInOrderWhenOneFrameSpansSeveral) {
  scene().run(sequence(note("<"), repeat(sequence(delay(0.004F), note("a"), note("b")), 5), note(">")));
  frames(1);
  EXPECT_EQ(diary, "<abababab");
  frames(1);
  EXPECT_EQ(diary, "<ababababab>");
}

// A firing is due every six frames, so 3600 frames give 600 only if no remainder is lost. The
// interval outlives stopActions(), and at time scale 12 five frames count as one second: ten more
// firings.
TEST_F(Actions, AnIntervalCarriesItsRemainderAndFollowsTheTimeScale) {
  int firings = 0;
  scene().every(0.1F, [&] { ++firings; });
  frames(5);
  EXPECT_EQ(firings, 0);
  frames(60 * 60 - 5);
  EXPECT_EQ(firings, 600);

  scene().stopActions();
  stageDirector.setTimeScale(12);
  frames(5);
  EXPECT_EQ(firings, 610);
}

// Each move lasts 7.5 frames, so 600 frames hold 80 moves of 10. Starting each on a whole frame
// would cost 8 frames a move and reach only 750.
TEST_F(Actions, AChainOfCallbacksDoesNotDrift) {
  auto& strip = scene().add<Node>();
  std::function<void()> restart = [&] { strip.run(sequence(moveBy(0.125F, {10, 0}), call(restart))); };
  restart();
  frames(600);
  EXPECT_NEAR(strip.x(), 800, 0.01);
}

// Halfway, y is the starting 10, plus 10 of the rise, plus the jump's height of 50. The shift of x
// to 1060 survives because the move adds its remaining 50 to what it finds.
TEST_F(Actions, MovesAddUpAndFollowAPositionSetFromOutside) {
  auto& node = scene().add<Node>().at(10, 10).run(moveTo(1, {110, 10})).run(jumpBy(1, {0, 20}, 50));
  frames(30);
  EXPECT_NEAR(node.y(), 70, 0.01);
  node.x(node.x() + 1000);
  frames(30);
  EXPECT_NEAR(node.x(), 1110, 0.01);
  EXPECT_NEAR(node.y(), 30, 0.01);
}

TEST_F(Actions, EasesPassTheirMidpointAndEndExactlyOnTarget) {
  const Action move = moveTo(1, {100.1F, 0});
  const std::pair<Action, float> cases[] = {{easeIn(move, 2), 25},     {easeOut(move, 2), 70.8F},
                                            {easeInOut(move, 3), 50},  {easeExpoIn(move), 3.1F},
                                            {easeExpoOut(move), 97.F}, {easeExpoInOut(move), 50}};
  for (const auto& [action, halfway] : cases) {
    auto& node = scene().add<Node>().run(action);
    frames(30);
    EXPECT_NEAR(node.x(), halfway, 0.1);
    frames(30);
    EXPECT_EQ(node.x(), 100.1F);
  }
}

TEST_F(Actions, FadesStartFromTheOpacityTheyFind) {
  auto& node = scene().add<Node>().opacity(100).visible(false).run(spawn(fadeOut(1), scaleBy(0.5F, 3)));
  frames(30);
  EXPECT_NEAR(node.opacity(), 50, 0.01);
  EXPECT_EQ(node.scaleY(), 3);
}

TEST_F(Actions, ABlinkRestoresVisibilityAlsoWhenStopped) {
  auto& ended = scene().add<Node>().run(blink(0.5F, 2));
  auto& stopped = scene().add<Node>().run(forever(blink(1, 1)), 7);
  frames(1);
  EXPECT_FALSE(ended.isVisible());
  EXPECT_FALSE(stopped.isVisible());
  stopped.stopAction(7);
  frames(29);
  EXPECT_TRUE(ended.isVisible());
  EXPECT_TRUE(stopped.isVisible());
}

TEST_F(Actions, AnAnimationChangesFramesOnTimeAndAStoppedOneKeepsItsFrame) {
  auto& sprite = scene().add<Sprite>().run(forever(animate({"small.png", "large.png"}, 0.1F)));
  frames(5);
  EXPECT_EQ(sprite.size(), Size(32, 32));
  frames(1);
  EXPECT_EQ(sprite.size(), Size(50, 40));
  // Without the stop, the seven frames that follow would pass the change back to small.png at
  // frame 12.
  sprite.stopActions();
  frames(7);
  EXPECT_EQ(sprite.size(), Size(50, 40));
}

// Actions move nothing while their node is outside the scene. Once attached, the child advances
// one point a frame although its parent is paused.
TEST_F(Actions, PauseIsPerNodeAndActionsWaitForTheScene) {
  auto parent = std::make_unique<Node>();
  parent->run(moveBy(1, {60, 0})).paused(true);
  auto& child = parent->add<Node>().run(moveBy(1, {60, 0}));
  frames(10);
  auto& attached = scene().adopt(std::move(parent));
  frames(10);
  EXPECT_EQ(attached.x(), 0);
  EXPECT_NEAR(child.x(), 10, 0.01);
  attached.paused(false);
  frames(5);
  EXPECT_NEAR(attached.x(), 5, 0.01);
}

TEST_F(Actions, ACallbackMayRemoveItsParentAndRemovedActionsNeverFire) {
  auto& parent = scene().add<Node>();
  const Ref<Node> child = parent.add<Node>().run(sequence(call([&] { parent.remove(); }), note("own")));
  child->run(note("second"));
  parent.add<Node>().run(note("sibling"));
  frames(2);
  EXPECT_EQ(diary, "");
  EXPECT_FALSE(child);
  EXPECT_TRUE(scene().children().empty());
}

TEST_F(Actions, ACallbackMayStopItsOwnActionAndStartMany) {
  scene().run(sequence(call([&](Node& node) {
                         node.stopActions();
                         for (int count = 0; count < 20; ++count) {
                           node.run(note("n"));
                         }
                       }),
                       note("stopped")));
  frames(1);
  EXPECT_EQ(diary, std::string(20, 'n'));
}

// Both loops could repeat without end inside one frame. The endless note gets one turn a frame,
// hence three letters for three frames.
TEST_F(Actions, EndlessWorkThatTakesNoTimeCannotHangAFrame) {
  scene().run(forever(note("x")));
  std::function<void()> again = [&] { scene().run(call(again)); };
  again();
  frames(3);
  EXPECT_EQ(diary, "xxx");
}

}  // namespace
}  // namespace engine

/*
 * Sends touches to a scene and reads from the diary who received them. Menu items are tried before
 * plain listeners, and a touch taken by an item does not reach the listeners. Most items share one
 * spot, so that only the rules of precedence decide which of them answers.
 */
#include "engine/scroll_view.h"
#include "stage.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

class Listener : public Node {
 public:
  explicit Listener(std::string& diary) : diary_(diary) { listenToTouches(true); }

  bool onTouchBegan(Vec2 /*point*/) override {
    diary_ += "began ";
    // Accepting the touch does not keep it from other listeners: with two of them, both write
    // their entries.
    return true;
  }
  void onTouchEnded(Vec2 /*point*/) override { diary_ += "ended "; }
  void onTouchCancelled() override { diary_ += "cancelled "; }

 private:
  std::string& diary_;
};

class Input : public Stage {
 protected:
  MenuItem& addItem(Node& parent, const std::string& name) {
    // The name is captured by value because the callback runs after the argument is gone.
    return parent.add<MenuItem>(Size{100, 100}).at(100, 100).onTap([this, name](MenuItem&) {
      diary += name;
    });
  }
};

// Between menus the higher z wins. Within one menu neither z nor opacity counts: the invisible
// first item beats the second with its z of 5.
TEST_F(Input, TheTopmostMenuWinsAndInItTheItemAddedFirst) {
  scene().add<Listener>(diary);
  auto& top = scene().add<Menu>().z(1);
  addItem(scene().add<Menu>(), "lower");
  addItem(top, "first").opacity(0);
  addItem(top, "second").z(5);
  tap({100, 100});
  EXPECT_EQ(diary, "first");
}

TEST_F(Input, AnItemWithoutACallbackStillTakesTheTouch) {
  scene().add<Listener>(diary);
  auto& silent = scene().add<MenuItem>(Size{100, 100}).at(100, 100);
  send(Kind::TouchBegan, {100, 100});
  EXPECT_TRUE(silent.pressedPicture().isVisible());
  send(Kind::TouchEnded, {100, 100});
  EXPECT_EQ(diary, "");
}

TEST_F(Input, WhatCannotBeTappedLetsTheTouchThroughToEveryListener) {
  scene().add<Listener>(diary);
  scene().add<Listener>(diary);
  addItem(scene(), "disabled").enabled(false);
  addItem(scene().add<Node>().visible(false), "hidden");
  addItem(scene().add<Node>().scale(0), "collapsed");
  // The item covers 50 to 150 each way, but the clip ends at 90, so the tap at 100 falls on the
  // part cut off.
  addItem(scene().add<Clip>(Size{90, 90}), "clipped");
  tap({100, 100});
  EXPECT_EQ(diary, "began began ended ended ");
}

// The item's offset (100, 100) doubles to (200, 200) and turns clockwise to (200, -200), so its
// centre is at (400, 400) and it covers 300 to 500 each way. The first tap is where it would be if
// only the node's position counted.
TEST_F(Input, HitTestsGoThroughTheWholeTransform) {
  addItem(scene().add<Node>().at(200, 600).rotation(90).scale(2), "hit");
  tap({300, 700});
  EXPECT_EQ(diary, "");
  tap({470, 330});
  EXPECT_EQ(diary, "hit");
}

TEST_F(Input, AnItemLooksPressedWhileHeldAndFiresOnlyOnReleaseInside) {
  auto& item = addItem(scene(), "fired");
  send(Kind::TouchBegan, {100, 100});
  EXPECT_TRUE(item.pressedPicture().isVisible());
  send(Kind::TouchMoved, {300, 100});
  EXPECT_FALSE(item.pressedPicture().isVisible());
  send(Kind::TouchEnded, {300, 100});

  send(Kind::TouchBegan, {100, 100});
  send(Kind::TouchCancelled);
  send(Kind::TouchEnded, {100, 100});

  send(Kind::TouchBegan, {100, 100});
  item.remove();
  send(Kind::TouchEnded, {100, 100});
  EXPECT_EQ(diary, "");
}

TEST_F(Input, AnItemMayRemoveItsOwnMenu) {
  auto& menu = scene().add<Menu>();
  // The callback goes on using the item after removing the menu that owns it, so the item has to
  // live until the callback returns.
  addItem(menu, "").onTap([&](MenuItem& item) {
    menu.remove();
    item.enabled(false).run(note("late"));
  });
  tap({100, 100});
  EXPECT_TRUE(scene().children().empty());
  EXPECT_EQ(diary, "");
}

TEST_F(Input, GoingToTheBackgroundEndsADrag) {
  scene().add<Listener>(diary);
  send(Kind::TouchBegan);
  stageDirector.stopAnimation();
  send(Kind::TouchEnded);
  stageDirector.startAnimation();
  frames(1);
  EXPECT_EQ(diary, "began cancelled ");
}

TEST_F(Input, AScrollViewOpensAtTheTopGlidesAndStopsAtTheBottom) {
  auto& view = scene().add<ScrollView>(Size{400, 240}, 1000);
  // At the top, the content's y is 240 - 1000 = -760. Dragging up by 100 gives -660, and the glide
  // after release must end at 0, where the bottoms meet.
  EXPECT_EQ(view.content().y(), -760);
  send(Kind::TouchBegan, {50, 50});
  send(Kind::TouchMoved, {50, 150});
  EXPECT_EQ(view.content().y(), -660);
  send(Kind::TouchEnded, {50, 150});
  frames(120);
  EXPECT_EQ(view.content().y(), 0);
}

}  // namespace
}  // namespace engine

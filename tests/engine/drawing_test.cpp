/*
 * Draws scenes through the paper platform and checks the recorded draws, texture memory, and
 * reports of missing or damaged pictures. Node positions count upwards from the bottom left, while
 * recorded vertices and clips count downwards from the top, so many expected numbers include a
 * flip. The drawing order is read from the red value given to each block, which serves as its
 * name.
 */
#include <chrono>
#include <thread>

#include "stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Drawing : public Stage {
 protected:
  // The top left corner of every quad of a frame, in drawing order.
  std::vector<Vertex> drawnCorners() {
    stageDirector.draw();
    std::vector<Vertex> corners;
    for (const auto& draw : paper.draws) {
      // A quad takes four vertices, and its first is the picture's top left corner, which a flip
      // moves to the right.
      for (std::size_t index = 0; index < draw.vertices.size(); index += 4) {
        corners.push_back(draw.vertices[index]);
      }
    }
    return corners;
  }
  static Sprite& addBlock(Node& parent, std::uint8_t red) {
    return parent.add<Sprite>(Size{10, 10}).at(50, 50).color({red, 0, 0});
  }
  static auto withRed(int red) { return testing::Field(&Vertex::red, red); }
};

// The blocks marked 9 must not appear: one is hidden, one is the child of a hidden parent, and one
// lies wholly outside the window.
TEST_F(Drawing, OrderIsZThenAddingWithNegativeZBehindTheParent) {
  addBlock(scene(), 5).z(1);
  auto& parent = addBlock(scene(), 2);
  addBlock(parent, 3);
  addBlock(parent, 1).z(-1);
  addBlock(scene(), 4);
  addBlock(addBlock(scene(), 9).visible(false), 9);
  addBlock(scene(), 9).at(-100, 0);
  EXPECT_THAT(drawnCorners(), ElementsAre(withRed(1), withRed(2), withRed(3), withRed(4), withRed(5)));
}

// The plain node's opacity of 0 leaves its child at 200. The menu's 127.5 halves what is below it:
// the white item rounds to 128 and its block falls from 200 to 100.
TEST_F(Drawing, OpacityPassesOnlyFromMenusToItemsAndCaptions) {
  addBlock(scene().add<Node>().opacity(0), 200);
  auto& item = scene().add<Menu>().opacity(127.5F).add<MenuItem>(Size{10, 10}).at(50, 50);
  addBlock(item, 200);
  EXPECT_THAT(drawnCorners(), ElementsAre(withRed(200), withRed(128), withRed(100)));
}

TEST_F(Drawing, ATagIsLookedUpAmongDirectChildrenAndFindsTheFirst) {
  auto& parent = scene().add<Node>();
  parent.add<Node>().add<Node>().tag(0);
  auto& first = parent.add<Sprite>().tag(0);
  parent.add<Node>().tag(0);
  EXPECT_EQ(parent.find<Sprite>(0), &first);
  EXPECT_EQ(parent.find<Label>(0), nullptr);
  EXPECT_EQ(parent.find(7), nullptr);
  EXPECT_FALSE(parent.removeChild(7));
  EXPECT_TRUE(parent.removeChild(0));
  EXPECT_EQ(parent.children().size(), 2U);
}

// The 50 by 40 sprite is centred on (100, 100), so its corner is (75, 80) and the child lands at
// (80, 85). flipX() mirrors only the picture, whereas a negative scale mirrors the children too:
// 125 - 5 = 120. The layer doubles about (240, 400), giving x = 10 + 240 - 480 = -230.
TEST_F(Drawing, ChildrenHangFromTheCornerAndALayerScalesAboutItsCentre) {
  auto& sprite = scene().add<Sprite>("large.png").at(100, 100).flipX();
  EXPECT_EQ(sprite.add<Node>().at(5, 5).toWindow({}), Vec2(80, 85));
  sprite.scaleX(-1);
  EXPECT_EQ(sprite.toWindow({5, 5}), Vec2(120, 85));
  EXPECT_EQ(scene().add<Layer>().at(10, 0).scale(2).toWindow({}), Vec2(-230, -400));
}

// The trimmed picture starts 2 points from the left of its 32 point canvas. Flipped, the same
// corner lies 2 points from the right, at 30.
TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceOnItsCanvasAlsoWhenFlipped) {
  auto& sprite = scene().add<Sprite>("small.png").anchor(Anchor::TopLeft).at(0, 800);
  const Vertex corner = drawnCorners().at(0);
  EXPECT_EQ(Vec2(corner.x, corner.y), Vec2(2, 4));
  EXPECT_EQ(Vec2(corner.u, corner.v), Vec2(0.05F, 0.1F));
  sprite.flipX();
  EXPECT_EQ(drawnCorners().at(0).x, 30);
}

// The cut starts at 384 of a height of 512, hence v = 0.75. Counted from the bottom it would start
// at v = 0.
TEST_F(Drawing, ACutCountsFromTheTopOfItsPicture) {
  const auto& strip = scene().add<Sprite>("strips.png", Rect{0, 384, 480, 128});
  EXPECT_EQ(strip.size(), Size(480, 128));
  EXPECT_NEAR(drawnCorners().at(0).v, 0.75, 0.001);
}

TEST_F(Drawing, FramesOfOnePageAndPlainRectanglesShareADrawUntilTheBlendChanges) {
  scene().add<Sprite>("small.png").at(50, 50);
  addBlock(scene(), 1);
  scene().add<Sprite>("large.png");
  addBlock(scene(), 1).glow();
  stageDirector.draw();
  ASSERT_EQ(paper.draws.size(), 2U);
  EXPECT_EQ(paper.draws[1].blend, Blend::Glow);
}

// The 480 by 800 design is drawn at scale 2, which leaves bars of 20 pixels left and right. The
// clip starts at x = 20 + 10 * 2 = 40 and measures 400 by 240, as its own scale doubles it again.
// Its top is 1600 - 40 - 240 = 1320.
TEST_F(Drawing, AClipFollowsItsTransformInALetterboxedWindow) {
  paper.window = {1000, 1600};
  addBlock(scene().add<Clip>(Size{100, 60}).at(10, 20).scale(2), 1);
  addBlock(scene(), 2);
  stageDirector.draw();
  EXPECT_EQ(paper.draws.at(0).clip, (PixelRect{40, 1320, 400, 240}));
  EXPECT_EQ(paper.draws.at(1).clip, (PixelRect{20, 0, 960, 1600}));
  EXPECT_EQ(stageDirector.pointAtPixel({40, 1560}), Vec2(10, 20));
}

TEST_F(Drawing, AMissingOrDamagedPictureIsReportedOnceAsSuchAndDrawnAsAPlaceholder) {
  paper.files["bad.png.pixels"] = "damaged";
  scene().add<Sprite>("lost.png");
  scene().add<Sprite>("lost.png", Rect{0, 0, 8, 8});
  scene().add<Sprite>("bad.png");
  scene().add<Sprite>("bad.png");
  EXPECT_THAT(paper.missing, ElementsAre("lost.png"));
  EXPECT_THAT(paper.damaged, ElementsAre("bad.png.pixels"));
  EXPECT_EQ(drawnCorners().size(), 4U);
}

// textScales gains an entry for each rendering: the first draw, the doubled window and the new
// text. Setting the same text, a new colour or drawing again adds none.
TEST_F(Drawing, ALabelIsRenderedAgainOnlyForANewTextOrANewResolution) {
  auto& label = scene().add<Label>("same", 20).at(100, 100);
  stageDirector.draw();
  label.text("same").color(kBlack);
  stageDirector.draw();
  paper.window = {960, 1600};
  stageDirector.draw();
  stageDirector.draw();
  label.text("a good deal longer").shrinkToFit(90);
  stageDirector.draw();
  EXPECT_THAT(paper.textScales, ElementsAre(1, 2, 2));
  EXPECT_EQ(label.size(), Size(90, 10));
}

TEST_F(Drawing, PagesThatWereNotDrawnForLongestAreLetGo) {
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"}) {
    paper.files[name] = "4096 2048";
    scene().removeChildren();
    scene().add<Sprite>(name);
    stageDirector.draw();
    stageDirector.draw();
    EXPECT_EQ(paper.draws.size(), 1U);
    EXPECT_LE(stageDirector.pictures().residentBytes(), Pictures::kTextureBudget);
  }
}

TEST_F(Drawing, PagesAskedForBecomeTexturesAheadOnlyWithinTheBudgetAndAreDecodedAgainWhenDrawn) {
  if (std::thread::hardware_concurrency() == 1) {
    GTEST_SKIP() << "pages are decoded ahead only where there is more than one processor";
  }
  constexpr std::size_t kPage = std::size_t{4096} * 2048 * 4;
  constexpr std::size_t kBudget = Pictures::kTextureBudget;
  const auto names = {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"};
  // All written before any is asked for, since the threads read the files as they decode.
  for (const char* name : names) {
    paper.files[name] = "4096 2048";
  }
  for (const char* name : names) {
    static_cast<void>(stageDirector.pictures().frame(name));
  }
  // The scene is empty, so these frames draw no page; they give the decoding threads time and let
  // finished pages become textures.
  for (int frame = 0; frame < 100; ++frame) {
    stageDirector.draw();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The integer division rounds down to whole pages: a budget of 3.5 pages would allow 3.
  EXPECT_EQ(stageDirector.pictures().residentBytes(), kBudget / kPage * kPage);
  for (const char* name : names) {
    scene().add<Sprite>(name);
  }
  // One frame needs all six pages, so each must be drawn whatever the budget; the limit is checked
  // again only after the scene is emptied.
  stageDirector.draw();
  EXPECT_EQ(paper.draws.size(), 6U);
  EXPECT_THAT(paper.missing, testing::IsEmpty());
  scene().removeChildren();
  stageDirector.draw();
  stageDirector.draw();
  EXPECT_LE(stageDirector.pictures().residentBytes(), kBudget);
}

}  // namespace
}  // namespace engine

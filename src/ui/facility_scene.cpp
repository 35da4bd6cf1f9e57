/*
 * Builds the frame shared by the facility screens and places their lists under its panel. The
 * constructor draws the ground first, then adds the touch area, top bar, close button and title,
 * all measured from one FrameArea that is either fixed or the window's. Derived constructors then
 * call addList, which relies on the panel depth and layout kept here.
 */
#include "ui/facility_scene.h"

#include "bridge/requests.h"
#include "ui/kit.h"

namespace ui {
namespace {

void addGround(Node& screen, const FacilityFrame& frame, const FrameArea& area) {
  // Moves pictures made for the layout's height up to the top of a taller area: a layout of 800 in
  // an area of 900 gives a shift of 100.
  const Vec2 hanging{0, area.height - kLayoutSize.height};
  if (frame.fixedLayout) {
    addPicture(screen, "frameL.png");
    addPicture(screen, "frameR.png");
  } else {
    addSideFrames(screen);
  }
  addPicture(screen, "frameTop.png", hanging).scaleX(area.rateX);
  addPicture(screen, "frameBtm.png").scaleX(area.rateX);
  if (frame.panel != nullptr) {
    addPicture(screen, frame.panel, hanging).scaleX(area.rateX);
  }
  addPicture(screen, "btn_up.png", {-area.rateX, area.height - 84}).scaleX(area.rateX).opacity(64);
}

}  // namespace

FacilityScene::FacilityScene(const FacilityFrame& frame)
    : TickingScene(frame.number),
      closesTo_(frame.closesTo),
      panelDepth_(frame.panelDepth),
      fixedLayout_(frame.fixedLayout) {
  const FrameArea area = fixedLayout_ ? FrameArea::fixed() : FrameArea::window();
  addGround(*this, frame, area);
  // An invisible button that takes taps over the panel, so they do not reach list rows that have
  // slid beneath it. The close button is added later and therefore lies above it.
  add<Button>(Size{area.width, frame.panelDepth}).anchor(Anchor::TopLeft).at(0, area.height);
  addTopBar(*this, area, frame.ownButton);
  add<Button>("btn_x.png").anchor(Anchor::BottomLeft).at(area.width - 61, area.height - 144).onTap([this] {
    onBack();
  });
  if (frame.title) {
    auto& title = add<Label>(tr(*frame.title), 18).shrinkToFit(215 * area.rateX);
    title.anchor(Anchor::BottomLeft).at(28 * area.rateX, area.height - 130);
  }
  showBannerAdJNI();
}

ScrollList& FacilityScene::addList(float maxY) {
  if (fixedLayout_) {
    return add<ScrollList>(0, maxY).z(kListZ);
  }
  const float minY = g_Game_isFat ? across(-80) : 0;
  return add<ScrollList>(minY, maxY).scale(g_Game_Rate_X).at(layerCentreX(), listStartY()).z(kListZ);
}

// Scaling about the window's centre would lift the first row under the panel.
float FacilityScene::listStartY() const {
  // Scaling moves the panel's lower edge away from the centre, and this offset takes that back.
  // With the centre at 400, the edge at 604 and a rate of 1.2, the edge would land at 644.8; the
  // result of -40.8 returns it to 604. At a rate of 1 the offset is 0.
  return (g_Game_Center_Y - fromTop(panelDepth_)) * (g_Game_Rate_X - 1);
}

void FacilityScene::onBack() {
  leaveTo(closesTo_, Sound::Back);
}

void addSideFrames(Node& screen) {
  const float stretch = 1.2F * g_Game_Rate_Y;
  screen.add<Sprite>("frameL.png").anchor(Anchor::Left).at(0, g_Game_Center_Y).scale(g_Game_Rate_X, stretch);
  auto& right = screen.add<Sprite>("frameR.png").anchor(Anchor::Right);
  right.at(g_Game_Width, g_Game_Center_Y).scale(g_Game_Rate_X, stretch);
}

}  // namespace ui

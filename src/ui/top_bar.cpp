/*
 * Builds the bar once from a table of buttons and a set of labels, then keeps it current. Places
 * across are multiplied by the area's rate, while heights stay as designed. The constructor keeps
 * pointers to the labels and lights, through which refresh() changes texts, colours and visibility
 * without laying anything out again.
 */
#include "ui/top_bar.h"

#include <array>

#include "ui/kit.h"

namespace ui {
namespace {

struct BarButton {
  Screen screen;
  const char* picture;
  float x;
  // From the area's top edge down to the button's bottom edge.
  float belowTop;
  std::optional<Text> caption;
};

constexpr std::array<BarButton, 4> kButtons{{
    {Screen::Car, "btn(153x34).png", 52, 76},
    {Screen::Robot, "btn(84x64).png", 219, 74},
    {Screen::CommCenter, "btn(84x64).png", 307, 74, Text::CmdCenter},
    {Screen::Option, "btn_option.png", 407, 74},
}};

constexpr engine::Size kStorageAlert{147, 28};

}  // namespace

FrameArea FrameArea::window() {
  return {g_Game_Rate_X, g_Game_Width, g_Game_Height};
}

FrameArea FrameArea::fixed() {
  return {1, kLayoutSize.width, kLayoutSize.height};
}

TopBar::TopBar(const FrameArea& area, std::optional<Screen> showing,
               const std::function<void(Screen)>& open) {
  // Puts the bar's origin on the area's top edge, so its children have negative heights: in an
  // area 800 high, a button 76 below the top stands at 724.
  y(area.height);
  addButtons(area, showing, open);
  addReadouts(area);
  const float rate = area.rateX;
  // The screen that is showing gets no light of its own. The pointer then stays null, which is why
  // later uses test it.
  if (showing != Screen::Car) {
    storageAlert_ = &addGlow(*this, {56 * rate, -73, kStorageAlert.width * rate, kStorageAlert.height})
                         .tag(TAG_HUD_STORAGE_ALERT);
  }
  if (showing != Screen::CommCenter) {
    missionAlert_ = &addGlow(*this, {310 * rate, -71, 78 * rate, 58}).tag(TAG_HUD_MISSION_ALERT);
  }
}

void TopBar::addButtons(const FrameArea& area, std::optional<Screen> showing,
                        const std::function<void(Screen)>& open) {
  for (const BarButton& entry : kButtons) {
    auto& button = add<Button>(entry.picture).anchor(Anchor::BottomLeft).scaleX(area.rateX);
    // Each handler holds its own copy of `open`, as the reference need not outlive the
    // constructor.
    button.at(entry.x * area.rateX, -entry.belowTop).onTap([open, screen = entry.screen] { open(screen); });
    if (entry.caption) {
      button.caption(tr(*entry.caption), 18, {42, 32});
    }
    // An empty `showing` equals no entry, so all the buttons then stay enabled.
    if (entry.screen == showing) {
      button.enabled(false).opacity(128);
    }
  }
}

void TopBar::addReadouts(const FrameArea& area) {
  const float rate = area.rateX;
  money_ = &add<Label>("", 20).shrinkToFit(160 * rate).color(Colors::Yellow).tag(TAG_HUD_MONEY);
  // Anchored at its right end, so a longer sum grows leftwards from 200 and, shrunk to 160,
  // reaches no further than 40 at a rate of 1.
  money_->anchor(Anchor::BottomRight).at(200 * rate, -31);
  storage_ = &add<Label>("", 20).shrinkToFit(140 * rate).at(128 * rate, -59).tag(TAG_HUD_STORAGE);
  floor_ = &add<Label>("", 20).shrinkToFit(76 * rate).at(261 * rate, -32).tag(TAG_HUD_FLOOR);
  floorProgress_ = &add<Label>("", 15).shrinkToFit(76 * rate).color(Colors::LightGrey);
  floorProgress_->at(261 * rate, -52).tag(TAG_HUD_FLOOR_PROGRESS);
}

void TopBar::keepStorageAlertAtDesignWidth() {
  if (storageAlert_ != nullptr) {
    // The place keeps its scaling; only the width changes, as the height was never stretched.
    storageAlert_->size(kStorageAlert);
  }
}

void TopBar::refresh(Refresh kind) {
  const TopBarTexts texts = kind == Refresh::Counted ? g_Data.updateUI() : g_Data.topBarTexts();
  money_->text(texts.money);
  floor_->text(texts.floor);
  floorProgress_->text(texts.floorProgress);
  storage_->text(texts.storage).color(texts.isStorageFull ? Colors::Red : Colors::LightGrey);
  if (storageAlert_ != nullptr) {
    storageAlert_->visible(g_Data.isCarFull);
  }
  if (missionAlert_ != nullptr) {
    missionAlert_->visible(g_Data.isNewMsnDone);
  }
}

}  // namespace ui

/*
 * Shows the two legal documents in scrolling views, each with an agree button, over the title's
 * sky and skyline. Each button flips its own flag in the popup, and the tap that leaves both flags
 * set calls onAccepted_. The popup does not close itself; that is left to its owner.
 */
#include "scenes/frontend/boot/terms_popup.h"

#include "engine/scroll_view.h"
#include "scenes/frontend/boot/legal_texts.h"
#include "scenes/frontend/boot/touch_spot.h"
#include "scenes/frontend/title/scenery.h"

namespace frontend {
namespace {

constexpr const char* kUnticked = "Btn_Today(182x38).png";
constexpr const char* kTicked = "Btn_Today_Check(182x38).png";

void addDocument(Node& page, float panelY, float viewY, std::string_view words) {
  constexpr Color kPaper{33, 32, 29};
  constexpr float kPanelHeight = 294;
  auto& panel = page.add<Sprite>("popup_normal.png").anchor(Anchor::BottomCentre).at(240, panelY);
  panel.scaleY(kPanelHeight / panel.height());

  // The label is built before its view because the wrapped text's height sets how far the view
  // scrolls. The sheet likewise takes the label's size before the label is moved into it.
  auto label = std::make_unique<Label>(words, 18);
  label->align(Align::Left).box({375, 0}).color(Colors::Cyan).anchor(Anchor::BottomLeft);
  auto& view = page.add<engine::ScrollView>(Size{400, 240}, label->height());
  view.anchor(Anchor::BottomLeft).at(40, viewY);
  const Rect sheet{{15, 0}, label->size()};
  ui::addBox(view.content(), sheet, kPaper).adopt(std::move(label));
}

}  // namespace

TermsPopup::TermsPopup(std::function<void()> onAccepted) : onAccepted_(std::move(onAccepted)) {
  addSky(*this).scaleY(g_Game_Rate_Y);
  addSkyline(*this).scaleY(g_Game_Rate_Y);

  auto& page = add<Node>().at(g_Game_X, g_Game_Y);
  addDocument(page, 456, 485, kTermsOfService);
  addAgreeButton(page, 435, agreesToTerms_);
  addDocument(page, 101, 125, kPrivacyPolicy);
  addAgreeButton(page, 80, agreesToPrivacy_);
}

void TermsPopup::addAgreeButton(Node& page, float buttonY, bool& isTicked) {
  auto& button = page.add<Sprite>(kUnticked).at(240, buttonY);
  // isTicked is held by reference and outlives this call, so it must be a member of the popup,
  // never a local of the caller.
  const auto flip = [this, &button, &isTicked] {
    isTicked = !isTicked;
    button.frame(isTicked ? kTicked : kUnticked);
    if (agreesToTerms_ && agreesToPrivacy_) {
      onAccepted_();
    }
  };
  // A touch must begin on the button, but may end within twice its size and still count.
  button.add<TouchSpot>(flip).reach(1, 2);
}

}  // namespace frontend

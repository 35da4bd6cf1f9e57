/*
 * Shows a popup with a question and two ways out: both buttons remove it, and Yes first goes to
 * the review page and thanks the player.
 */
#include "scenes/main/review_request.h"

#include "bridge/requests.h"
#include "scenes/main/tags.h"
#include "ui/kit.h"
#include "ui/popup.h"

namespace tower {
namespace {

void Callback_reviewOK(Node& popup) {
  jniGotoReview();
  // The toast hangs on the popup's parent, so that it outlives the popup. It has to come before
  // the removal, while the popup still has a parent to ask.
  ui::fMessageToast(*popup.parent(), Text::ThankYou);
  popup.remove();
}

void Callback_reviewClose(Node& popup) {
  ui::playDespiteCall(Sound::Back);
  popup.remove();
}

}  // namespace

void popup_writeReview(Node& scene) {
  auto& popup = scene.add<ui::Popup>().tag(TAG_REVIEW_REQUEST);
  popup.add<Sprite>("popup_normal.png").at(g_Game_Center_X, 469);
  popup.add<Label>(tr(Text::ReviewRequest), 18).shrinkToFit(380).at(g_Game_Center_X, 519);
  popup.addCloseButton({g_Game_Center_X + 150, 546}, [&popup] { Callback_reviewClose(popup); });
  auto& yes = popup.add<Button>("btn_popup_shop.png").anchor(Anchor::BottomCentre).at(g_Game_Center_X, 355);
  yes.caption(tr(Text::Yes), 18).onTap([&popup] { Callback_reviewOK(popup); });
}

}  // namespace tower

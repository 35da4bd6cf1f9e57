/*
 * Lets the player type a coupon code on a drawn keypad and redeem it. Keys go through typed(),
 * which turns the present text and a key into the new text, and the code_ label itself holds the
 * code, with no second copy. OK passes that text to the rules, then shows a toast for a refusal or
 * the gift ceremony for a reward.
 */
#include "scenes/frontend/options/coupon_scene.h"

#include <array>

#include "model/rules/announcements.h"
#include "model/rules/gifts.h"
#include "scenes/frontend/gift_ceremony.h"

namespace {

// The two delete keys are control characters, so they fit in the same table as the digits and
// cannot be mistaken for one.
constexpr char kDeleteAll = '\f';
constexpr char kDeleteOne = '\b';
constexpr std::array kKeys{'1', '2', '3', '4', '5', '6', '7', '8', '9', kDeleteAll, '0', kDeleteOne};
constexpr int kKeysPerRow = 3;

std::string captionOf(char key) {
  switch (key) {
    case kDeleteAll: return tr(Text::DeleteAll);
    case kDeleteOne: return tr(Text::DeleteOne);
    default: return {key};
  }
}

// Returns the new code and leaves the old one alone: "12" and '3' give "123", and delete-one then
// gives "12" again. Deleting from an empty code leaves it empty, and a digit beyond
// kCouponCodeLength is ignored.
std::string typed(const std::string& code, char key) {
  switch (key) {
    case kDeleteAll: return {};
    case kDeleteOne: return code.empty() ? code : code.substr(0, code.size() - 1);
    default: return code.size() < rules::kCouponCodeLength ? code + key : code;
  }
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_Coupon::createScene() {
  return std::make_unique<Scene_Coupon>();
}

Scene_Coupon::Scene_Coupon() {
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist"});
  add<Button>("btn_x.png").anchor(Anchor::TopRight).at(480, 800).onTap([this] { onBack(); });
  addKeypad();
  add<Button>("btn_gacha.png").at(240, 176).caption(tr(Text::Ok), 18).onTap(this, &Scene_Coupon::Callback_OK);

  add<Label>(rules::couponMessage(g_Data), 18).shrinkToFit(456).color(Colors::Green).at(240, 703);
  add<Label>(tr(Text::EnterCode), 18).at(240, 637);
  add<Sprite>("code_input.png").at(240, 590);
  code_ = add<Label>("", 30).color(Colors::Green).at(240, 590);
}

void Scene_Coupon::addKeypad() {
  // Fills rows of three from the top left. Key 10, the '0', falls in column 1 of row 3, at x 140 +
  // 100 = 240 and y 520 - 240 = 280.
  for (int i = 0; i < std::ssize(kKeys); ++i) {
    add<Button>("btn(84x64).png")
        .at({140 + 100 * (i % kKeysPerRow), 520 - 80 * (i / kKeysPerRow)})
        .caption(captionOf(kKeys[i]), 18)
        .onTap([this, key = kKeys[i]] { Callback_KeypadButton(key); });
  }
}

void Scene_Coupon::onBack() {
  leaveTo(Screen::Option, Sound::Back);
}

void Scene_Coupon::Callback_KeypadButton(char key) {
  ui::play(Sound::Click);
  code_->text(typed(code_->text(), key));
}

void Scene_Coupon::Callback_OK(Button& button) {
  ui::lockForASecond(button);
  ui::play(Sound::Click);
  // The reward's kind and amount are read from g_Data only when the code is redeemed; the ceremony
  // just displays them.
  switch (rules::redeemCoupon(g_Data, code_->text())) {
    case rules::CouponResult::Invalid: ui::fMessageToast(*this, Text::InvalidCode); break;
    case rules::CouponResult::AlreadyUsed: ui::fMessageToast(*this, Text::CodeAlreadyUsed); break;
    case rules::CouponResult::Redeemed:
      add<frontend::GiftCeremony>(g_Data.coupon_reward_type, g_Data.coupon_reward_count);
      break;
  }
}

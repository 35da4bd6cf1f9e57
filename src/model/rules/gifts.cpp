/*
 * Hands out the remotely configured present and coupon, and a reward for sharing. Each gift leaves
 * a mark in the saved data, a code or a flag, which is compared on the next call and stops a
 * second payment.
 */
#include "model/rules/gifts.h"

#include "model/rules/announcements.h"
#include "model/rules/wallet.h"

namespace rules {

bool isPresentWaiting(const GameData& data) {
  return data.present_s2_code != data.localpresentcode && !presentMessage(data).empty();
}

bool takePresent(GameData& data) {
  if (!isPresentWaiting(data)) {
    return false;
  }
  grantReward(data, data.present_s2_reward_type, data.present_s2_reward_count);
  // Storing the code is what makes isPresentWaiting false from now on.
  data.set(data.localpresentcode, data.present_s2_code);
  return true;
}

bool isCouponEventOn(const GameData& data) {
  return !data.coupon_msg_En.empty();
}

CouponResult redeemCoupon(GameData& data, std::string_view code) {
  // Compared with the current code first, so a code used earlier and since replaced counts as
  // invalid, not as already used.
  if (code != data.coupon_code) {
    return CouponResult::Invalid;
  }
  if (code == data.localcouponcode) {
    return CouponResult::AlreadyUsed;
  }
  grantReward(data, data.coupon_reward_type, data.coupon_reward_count);
  data.set(data.localcouponcode, data.coupon_code);
  return CouponResult::Redeemed;
}

void claimShareReward(GameData& data) {
  constexpr int kCubes = 200;
  if (!data.shareRewardReceived) {
    data.set(data.shareRewardReceived, true);
    grant(data, Currency::Cubes, kCubes);
  }
}

}  // namespace rules

#pragma once

#include "ui/popup.h"

namespace frontend {

// A gift box drops in, bounces, and turns into the reward of a present or a coupon, which is paid already.
class GiftCeremony : public ui::Ceremony {
 public:
  GiftCeremony(int rewardKind, int amount);

 private:
  void showReward(int rewardKind, int amount);
};

}  // namespace frontend

#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"

namespace actors {

struct BossLook {
  int index = 0;  // a floor boss's row; for a hyper boss, the week day
  bool isHyper = false;
  bool isGiant = false;
  bool isInjured = false;
};

// Every picture of a super zombie: its steps, the first of which is its stance, then its shadow.
[[nodiscard]] std::vector<std::string> bossPictures(const BossLook& look);

// A super zombie with its shadow. It faces right and is placed by its feet, at first where it enters a
// fight.
class Boss : public engine::Chained<Boss, engine::Sprite> {
 public:
  explicit Boss(const BossLook& look);

  // What its colour comes back to: reddish when injured.
  [[nodiscard]] engine::Color skin() const { return skin_; }

  Boss& breathe();
  // Steps on the spot for ever.
  Boss& walk(float secondsPerFrame);
  // Stops whatever it was doing and walks toward the squad, hit again and again until it is removed.
  void advanceUnderFire();

 private:
  void fBossZombieHit();

  std::string pictures_;  // what the names of its pictures begin with
  engine::Color skin_;
};

}  // namespace actors

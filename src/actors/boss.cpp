/*
 * Turns a BossLook into picture names and a sprite that breathes, steps or advances through
 * endless actions. Actions run side by side on the sprite, so advanceUnderFire() clears the old
 * ones before it layers steps, a walk and a chain of hits that schedules itself.
 */
#include "actors/boss.h"

#include <fmt/format.h>

#include "actors/effects.h"
#include "ui/kit.h"

namespace actors {
namespace {

using ui::scatter;

constexpr Vec2 kFeet{0.5F, 0.275F};
constexpr Color kInjuredSkin{255, 128, 128};

std::string picturesOf(const BossLook& look) {
  // A hyper boss's index is used as it is, a floor boss's counts from 1: index 0 gives h_boss_00
  // or boss_01.
  return look.isHyper ? fmt::format("h_boss_{:02}", look.index) : fmt::format("boss_{:02}", look.index + 1);
}

FrameNames stepsOf(const std::string& pictures) {
  return frameNames(pictures + "_{:02}.png", 1, 4);
}

}  // namespace

std::vector<std::string> bossPictures(const BossLook& look) {
  std::vector<std::string> pictures = stepsOf(picturesOf(look));
  pictures.push_back(picturesOf(look) + "_shadow.png");
  return pictures;
}

Boss::Boss(const BossLook& look)
    : pictures_(picturesOf(look)), skin_(look.isInjured ? kInjuredSkin : Colors::White) {
  frame(pictures_ + "_01.png");
  anchor(kFeet).at(80, 30).scale(look.isGiant ? 1.5F : 1).color(skin_);
  addShadow(*this, pictures_ + "_shadow.png");
}

Boss& Boss::breathe() {
  // Read before the action starts, so that a giant breathes between 1.5 and 1.425 instead of
  // shrinking to 1.
  const float full = scaleY();
  return run(forever(sequence(scaleTo(0.5F, full, full * 0.95F), scaleTo(0.5F, full))));
}

Boss& Boss::walk(float secondsPerFrame) {
  return run(forever(animate(stepsOf(pictures_), secondsPerFrame)));
}

// The drops of blood go to the boss's parent, so it must already stand on a floor.
void Boss::advanceUnderFire() {
  stopActions();
  walk(0.45F).run(moveBy(5.2F, {170, 0}));
  fBossZombieHit();
}

void Boss::fBossZombieHit() {
  ui::play(Sound::BulletHit);
  // Returns to the stored skin_, because the next hit can come within the 0.1 s of the tint, when
  // the sprite's own colour is still dark.
  color(Colors::Black).run(tintTo(0.1F, skin_));
  x(x() - 5).run(moveBy(0.1F, {5, 0}));
  for (int drop = 0; drop < 2; ++drop) {
    fCreateBlood(*this, position() + Vec2{scatter(10) - 8, scatter(40) + 20}, z(),
                 position() + Vec2{scatter(40) - 40, scatter(5)}, 15 + scatter(5));
  }
  after(0.05F + scatter(30) / 100, [this] { fBossZombieHit(); });
}

}  // namespace actors

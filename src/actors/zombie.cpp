/*
 * Runs common zombies through an endless round: they walk in from the left, are hit at intervals,
 * fall to pieces and start again. walkToDeath() and fZombieResurrect() call each other through the
 * action at the end of the walk, so the same sprite is reused and never removed here. Pieces and
 * blood go to the zombie's parent, which must exist.
 */
#include "actors/zombie.h"

#include "actors/effects.h"
#include "ui/kit.h"

namespace actors {
namespace {

using ui::scatter;

constexpr float kWalkingSpeed = 48;
// About here the squad's fire brings them down.
constexpr float kFrontLine = 240;

void fZombieResurrect(Sprite& zombie);

void walkToDeath(Sprite& zombie, float toX, float seconds) {
  // The lambda holds a reference to the zombie, but it belongs to an action that the zombie itself
  // runs.
  zombie.run(sequence(moveTo(seconds, {toX, zombie.y()}), call([&zombie] { fZombieResurrect(zombie); })));
}

void fZombieResurrect(Sprite& zombie) {
  // Must come before the move, because the pieces are laid where the zombie stands now.
  Ceremony_ZombieDie(zombie);
  zombie.x(scatter(128) - 160);
  // The time is reckoned to the front line, even if the walk ends short of it: from x -60 it is
  // 300 / 48 = 6.25 s.
  walkToDeath(zombie, kFrontLine - scatter(128), (kFrontLine - zombie.x()) / kWalkingSpeed);
}

Sprite& addPiece(const Sprite& zombie, const std::string& picture, Vec2 offset) {
  auto& piece = zombie.parent()->add<Sprite>(picture).flipX(zombie.isFlippedX());
  return piece.at(zombie.position() + offset).z(zombie.z());
}

}  // namespace

Zombie::Zombie(float slowestSecondsPerFrame) : Chained("zombi05_1.png") {
  anchor(Anchor::BottomCentre);
  addShadow(*this, "zombi_shadow.png");
  // A scatter of 4 turns 0.25 s into 0.21 s. The argument must stay above what is taken off.
  run(forever(animate(frameNames("zombi05_{}.png", 1, 4), slowestSecondsPerFrame - scatter(10) / 100)));
}

void fZombieHit(Node& zombie) {
  zombie.color(Colors::Black).run(tintTo(0.1F, Colors::White));
  // Thrown back by 10 and recovering 5, it loses 5 points with each hit.
  zombie.x(zombie.x() - 10).run(moveBy(0.05F, {5, 0}));
  const Vec2 feet = zombie.position();
  for (int drop = 0; drop < 2; ++drop) {
    fCreateBlood(zombie, feet + Vec2{3, 20 + scatter(30)}, zombie.z(),
                 feet + Vec2{60 + scatter(20), scatter(5)}, 15 + scatter(5));
  }
}

void Ceremony_ZombieDie(Sprite& zombie) {
  constexpr int kDrops = 10;
  constexpr Vec2 kChest{-3, 31};
  // The direction in which trunk, head and blood fly: left, or right for a flipped picture. The
  // legs stumble the opposite way.
  const float back = zombie.isFlippedX() ? 1 : -1;
  const Action vanish = sequence(fadeOut(0.5F), removeSelf());

  const Action stumble = sequence(moveBy(0.5F, {-10 * back, 0}), vanish);
  // Shadow and legs run the same action, so they stay together.
  addPiece(zombie, "zombi_shadow.png", {}).anchor(Anchor::BottomCentre).opacity(128).run(stumble);
  addPiece(zombie, "zombi_p3.png", {0, 5}).anchor(Anchor::BottomCentre).run(stumble);

  auto& trunk = addPiece(zombie, "zombi_p1.png", kChest).run(rotateBy(0.5F, -270 - 180 * scatter(2)));
  trunk.run(sequence(jumpBy(0.5F, {50 * back, -20}, 10), easeExpoOut(moveBy(0.5F, {5 * back, 0})), vanish));

  const auto bounce = [back](float fall) {
    return jumpBy(0.5F, {(15 + scatter(10)) * back, -fall}, 10 + scatter(20));
  };
  auto& head = addPiece(zombie, "zombi_p2.png", {0, 52});
  head.run(sequence(rotateBy(0.5F, -90 - scatter(180)), rotateBy(0.5F, -360 - scatter(360))));
  // The first bounce drops the head from 52 to 12 above the feet, near the 11 at which the trunk
  // ends.
  head.run(sequence(bounce(40), bounce(0), delay(0.5F), vanish));

  const Vec2 feet = zombie.position();
  for (int drop = 0; drop < kDrops; ++drop) {
    fCreateBlood(zombie, feet + kChest, zombie.z(), feet + Vec2{(10 + scatter(70)) * back, scatter(5)},
                 10 * scatter(5));
  }
}

void addHorde(Node& floor, int count) {
  for (int rank = 0; rank < count; ++rank) {
    // Each rank starts about 50 points behind the one before. Later ranks also stand lower and are
    // drawn in front.
    const int startX = 200 - 50 * rank - ui::roll(50);
    auto& zombie = floor.add<Zombie>(0.25F).at({startX, 40 - 3 * rank}).z(rank + 1);
    // Runs beside the walk and is not stopped by a death, so the hits go on through later rounds.
    zombie.run(forever(sequence(delay(1 + scatter(50) / 100), call(fZombieHit))));
    const float distance = 32 + scatter(static_cast<int>(kFrontLine) - startX);
    walkToDeath(zombie, zombie.x() + distance, distance / kWalkingSpeed);
  }
}

}  // namespace actors

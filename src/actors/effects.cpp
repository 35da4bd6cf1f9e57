/*
 * Throws short-lived sprites into a fight: shells, rockets, blood, explosions and sparks. Most go
 * to the parent of the node that causes them, so they stay put when it moves or is removed, and
 * that node must have a parent. A sprite often runs two actions at once, one for its spin or fade
 * and one for its flight, and the one that ends in removeSelf() sets how long it lives. The
 * bazooka chains the helpers: its rocket trails smoke, then bursts, then removes itself.
 */
#include "actors/effects.h"

#include "ui/kit.h"

namespace actors {
namespace {

using ui::scatter;

constexpr Color kBrass{200, 200, 64};
constexpr Color kDriedBlood{0, 64, 0};
constexpr int kBoomZ = 9;

void fCreateRocketSmoke(Node& rocket) {
  auto& puff = rocket.parent()->add<Sprite>("rocket_smog(32x32).png").z(rocket.z());
  puff.at(rocket.position() + Vec2{scatter(10) - 5, scatter(10) - 5}).rotation(180 + scatter(90)).scale(0.5F);
  // Grows from half size to 2.5 times while it fades, both within 0.5 s.
  puff.run(sequence(spawn(scaleBy(0.5F, 5), fadeOut(0.5F)), removeSelf()));
}

void throwHeadBack(Node& floor) {
  // Drawn once and shared by both sequences, so that spin and flight start together; the three
  // turns then last as long as the three jumps, 1.5 s.
  const Action wait = delay(scatter(10) / 10);
  auto& head = floor.add<Sprite>("zombi_p2.png").at(-16, 52);
  head.run(sequence(wait, rotateBy(0.5F, 90 + scatter(180)), rotateBy(0.5F, 360 + scatter(360)),
                    rotateBy(0.5F, 90 + scatter(180))));
  head.run(sequence(wait, jumpBy(0.5F, {32 + scatter(60), scatter(5) - 20}, 10 + scatter(40)),
                    jumpBy(0.5F, {16 + scatter(30), 0}, 10 + scatter(20)),
                    jumpBy(0.5F, {8 + scatter(10), 0}, 5 + scatter(10)), fadeOut(0.5F), removeSelf()));
}

void throwTrunkBack(Node& floor) {
  const Action wait = delay(scatter(10) / 10);
  auto& trunk = floor.add<Sprite>("zombi_p1.png").at(-16, 40);
  // A scatter of 0 turns it by 270 degrees and one of 1 by 450, so either way it comes to rest on
  // its side.
  trunk.run(sequence(wait, rotateBy(0.5F, 270 + 180 * scatter(2))));
  trunk.run(sequence(wait, jumpBy(0.5F, {32 + scatter(60), -scatter(5)}, 10 + scatter(20)),
                     easeExpoOut(moveBy(0.5F, {5, 0})), fadeOut(0.5F), removeSelf()));
}

void fCreateFarExplosionBy(Node& rocket) {
  constexpr int kDrops = 40;
  constexpr int kVictims = 2;
  Node& floor = *rocket.parent();
  auto& flash = ui::addPicture(floor, "eff_flash.png").opacity(0);
  flash.run(sequence(fadeIn(0.1F), delay(0.3F), fadeOut(1), removeSelf()));
  for (int drop = 0; drop < kDrops; ++drop) {
    // The rocket serves only to find the floor here; start and target are points on the floor, the
    // start lying 32 beyond its left edge.
    fCreateBlood(rocket, {-32, 32}, 0, {scatter(80), 32 + scatter(20)}, 20 + 10 * scatter(5));
  }
  for (int victim = 0; victim < kVictims; ++victim) {
    throwHeadBack(floor);
    throwTrunkBack(floor);
  }
}

}  // namespace

void fDropBulletShell(Node& shooter) {
  auto& shell = shooter.add<Sprite>(Size{4, 2}).color(kBrass).at(30, 35);
  // Spins for 0.8 s, the length of the two jumps below. The shell is the shooter's child, so its
  // place is relative to him.
  shell.run(rotateBy(0.8F, 1080 + scatter(360)));
  shell.run(sequence(jumpBy(0.3F, {30 + scatter(40), -30}, 10 + scatter(5)),
                     jumpBy(0.5F, {30, 0}, 5 + scatter(5)), removeSelf()));
}

void fBazookaFire(Node& shooter) {
  auto& rocket = shooter.parent()->add<Sprite>("rocket_02.png").z(shooter.z());
  rocket.at(shooter.position() + Vec2{-15, 48});
  rocket.run(forever(sequence(call(fCreateRocketSmoke), delay(0.02F))));
  // From the bazooka's post at x 436 the rocket starts at 421 and ends at -59, out of sight. The
  // burst must come before removeSelf(), since it reaches the floor through the rocket's parent.
  rocket.run(sequence(moveBy(0.5F, {-480, 0}), delay(0.1F), call(fCreateFarExplosionBy), removeSelf()));
}

// Both points are in the space of the node's parent. On landing the drop is stretched at once to
// three times its width, as a puddle, and then darkens.
void fCreateBlood(const Node& node, Vec2 start, int z, Vec2 target, float height) {
  auto& drop = node.parent()->add<Sprite>(Size{2, 2}).color(Colors::Green).at(start).z(z);
  drop.run(sequence(jumpTo(0.5F, target, height), scaleTo(0, 3, 1), tintTo(0.1F, kDriedBlood),
                    delay(0.5F + scatter(100) / 100), removeSelf()));
}

void fCreateBoom(Node& parent, Vec2 position, float delaySeconds) {
  // The sprite has no picture until the delay is over, so nothing shows before the explosion
  // starts.
  auto& boom = parent.add<Sprite>().at(position).z(kBoomZ).scale(1.5F).rotation(scatter(30) - 15);
  boom.run(sequence(delay(delaySeconds), animate(frameNames("Eff_Boom{}.png", 1, 9), 0.1F), removeSelf()));
}

void blowUpGate(Node& floor) {
  struct Charge {
    float x;
    float delay;
  };
  // The delays grow by 0.05 s for each 64 points away from 305 and 369, so the blasts spread
  // outward to both sides.
  constexpr Charge kCharges[]{{-15, 0.25F}, {49, 0.2F},  {113, 0.15F}, {177, 0.1F}, {241, 0.05F},
                              {305, 0},     {497, 0.1F}, {433, 0.05F}, {369, 0}};
  for (const Charge& charge : kCharges) {
    fCreateBoom(floor, {charge.x + scatter(20), 54 + scatter(20)}, charge.delay);
  }
}

void throwDrillSparks(Node& floor, bool withLaser, int z) {
  const float lifetime = withLaser ? 1.0F : 0.6F;
  for (int count = withLaser ? 3 : 1; count > 0; --count) {
    // One number sets both reach and height: a force of 50 carries the spark 150 across and 50 up.
    const float force = scatter(100);
    auto& spark = floor.add<Sprite>(Size{3, 3}).rotation(45).at(275, 62).z(z);
    spark.color(withLaser ? Colors::Cyan : Colors::Yellow).run(jumpBy(0.8F, {100 + force, -40}, force));
    // A yellow spark is gone after 0.6 s, before its jump of 0.8 s ends; a cyan one lands and
    // lingers for 0.2 s.
    spark.run(sequence(fadeOut(lifetime), removeSelf()));
  }
}

void fFlipSprite(Node& node) {
  node.scaleX(-node.scaleX());
}

Sprite& addShadow(Node& owner, const std::string& picture) {
  return ui::addPicture(owner, picture).opacity(128).z(-1);
}

}  // namespace actors

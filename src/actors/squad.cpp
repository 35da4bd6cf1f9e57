/*
 * Places soldiers and specialists on a floor and makes them breathe or fire, and does the same for
 * the flying gun platform. The slot ties everything together: it picks the post, the entry in
 * hasSpecialist and, for the player's squad, the specialist to look up. A specialist brings his
 * own pictures and weapon, while a plain soldier uses those of his level and a rifle. openFire()
 * joins a rest and a burst into one endless sequence, and the bursts call the effects for shells
 * and rockets.
 */
#include "actors/squad.h"

#include <fmt/format.h>

#include "actors/effects.h"
#include "model/rules/specialists.h"
#include "ui/kit.h"

namespace actors {
namespace {

enum class Weapon { Rifle, Pistols, MachineGun, Bazooka };

// A place in the squad, and the specialist who can take it.
struct Post {
  Vec2 place;
  int z;
  const char* pictures;
  int restingPose;
  Weapon weapon;
};

// Indexed by slot, in the same order as rules::kSquadSpecialists. The lower a post lies on the
// floor, the higher its z, so that nearer members cover those behind: y 20 has z 3, y 43 has z 1.
constexpr std::array<Post, kMaxSquadSize> kPosts{{
    {{362, 20}, 3, "sl_001", 2, Weapon::Pistols},
    {{331, 43}, 1, "sl_002", 1, Weapon::Rifle},
    {{366, 32}, 2, "sl_101", 1, Weapon::Rifle},
    {{406, 26}, 3, "sl_102", 1, Weapon::MachineGun},
    {{436, 34}, 2, "sl_201", 1, Weapon::Bazooka},
}};

std::string poseName(std::string_view pictures, int pose) {
  return fmt::format("{}_{:02}.png", pictures, pose);
}

std::string picturesOf(const SquadLook& squad, int slot) {
  // At soldier level 7, slot 1 gives sl_002 with its specialist and g_007 without.
  return squad.hasSpecialist[slot] ? kPosts[slot].pictures : fmt::format("g_{:03}", squad.soldierLevel);
}

// In battle the machine gun and the bazooka rest for a fixed 0.1 s and 1.5 s; the other cases add
// a random part. A rifle in battle with a scatter of 4 rests for 0.09 s.
float restBetweenBursts(Weapon weapon, Pace pace) {
  const bool inBattle = pace == Pace::Battle;
  const float jitter = ui::scatter(10) / 100;
  switch (weapon) {
    case Weapon::Pistols: return (inBattle ? 0.2F : 0.6F) + jitter;
    case Weapon::MachineGun: return inBattle ? 0.1F : 0.5F + jitter;
    case Weapon::Bazooka: return inBattle ? 1.5F : 7.5F + ui::scatter(50) / 10;
    case Weapon::Rifle: break;
  }
  return (inBattle ? 0.05F : 0.2F) + jitter;
}

// How many poses a member goes through with his weapon; a bazooka fires its rocket from the first.
int poseCount(Weapon weapon) {
  switch (weapon) {
    case Weapon::Pistols: return 3;
    case Weapon::Bazooka: return 1;
    case Weapon::Rifle:
    case Weapon::MachineGun: break;
  }
  return 2;
}

Action burstOf(Weapon weapon, std::string_view pictures) {
  const auto pose = [pictures](int number) { return poseName(pictures, number); };
  // Ends on pose 1, so the member rests with his weapon steady between bursts.
  const auto shot = [&pose] { return animate({pose(2), pose(1)}, 0.05F); };
  switch (weapon) {
    case Weapon::Pistols: return repeat(animate({pose(1), pose(2), pose(3), pose(2)}, 0.1F), 2);
    // Five shots of 0.1 s, with one shell thrown after each.
    case Weapon::MachineGun: return repeat(sequence(shot(), call(fDropBulletShell)), 5);
    case Weapon::Bazooka: return call(fBazookaFire);
    case Weapon::Rifle: break;
  }
  return repeat(shot(), 3);
}

}  // namespace

std::string soldierIcon(int level) {
  return fmt::format("icon_g_{:03}.png", level);
}

std::vector<std::string> memberPoses(const SquadLook& squad, int slot) {
  const int count = poseCount(squad.hasSpecialist[slot] ? kPosts[slot].weapon : Weapon::Rifle);
  std::vector<std::string> poses;
  for (int pose = 1; pose <= count; ++pose) {
    poses.push_back(poseName(picturesOf(squad, slot), pose));
  }
  return poses;
}

std::string vehiclePicture(int level) {
  return fmt::format("car_{:03}.png", level);
}

std::string vehicleShadowPicture(int level) {
  return fmt::format("car_{:03}_s.png", level);
}

SquadLook SquadLook::ofPlayer() {
  // The size is one more than solCnt, so a count of 0 still gives a squad of one.
  SquadLook squad{.soldierLevel = g_Data.solLvl, .size = g_Data.solCnt + 1};
  for (int slot = 0; slot < kMaxSquadSize; ++slot) {
    squad.hasSpecialist[slot] = g_Data.spelTbl[rules::kSquadSpecialists[slot]].spelisOpen;
  }
  return squad;
}

// The slot must lie between 0 and kMaxSquadSize - 1, since it indexes both the posts and
// hasSpecialist.
SquadMember::SquadMember(const SquadLook& squad, int slot)
    : slot_(slot), isSpecialist_(squad.hasSpecialist[slot]), pictures_(picturesOf(squad, slot)) {
  const Post& post = kPosts[slot];
  frame(poseName(pictures_, isSpecialist_ ? post.restingPose : 1));
  anchor(Anchor::BottomCentre).at(post.place).z(post.z);
}

SquadMember& SquadMember::breathe() {
  // Each member draws his own pace, so that the squad does not breathe in time.
  const float seconds = 0.3F + ui::scatter(100) / 1000;
  return run(forever(sequence(scaleTo(seconds, 1, 0.95F), scaleTo(seconds, 1))));
}

SquadMember& SquadMember::openFire(Pace pace) {
  const Weapon weapon = isSpecialist_ ? kPosts[slot_].weapon : Weapon::Rifle;
  stopActions();
  // The rest is drawn once, when the sequence is built, and then repeats; a new call draws
  // another. Members differ because each builds his own.
  return run(forever(sequence(delay(restBetweenBursts(weapon, pace)), burstOf(weapon, pictures_))));
}

// The pointers are only borrowed: the members are the floor's children, and a pointer is of no use
// once its member is removed. The squad's size must not exceed kMaxSquadSize.
std::vector<SquadMember*> addSquad(Node& floor, const SquadLook& squad) {
  std::vector<SquadMember*> members;
  for (int slot = 0; slot < squad.size; ++slot) {
    members.push_back(&floor.add<SquadMember>(squad, slot));
  }
  return members;
}

SupportArms::SupportArms() : Chained("sarms0.png") {
  anchor(Anchor::BottomCentre).at(380, 250).z(1);
}

Action SupportArms::landing() {
  // Falls 215 points from the starting place, fast at first and slowing toward the floor. It
  // already includes unfolding(), so run one or the other.
  return sequence(easeExpoOut(moveTo(0.5F, {380, 35})), unfolding());
}

Action SupportArms::unfolding() {
  constexpr float kSecondsPerFrame = 0.075F;
  // The frames take 0.375 s up to the heavy landing and 0.675 s after it.
  return sequence(ui::playing(Sound::Mech1), animate(frameNames("sarms{:02}.png", 1, 5), kSecondsPerFrame),
                  ui::playing(Sound::HeavyLanding), ui::playing(Sound::Mech2),
                  animate(frameNames("sarms{:02}.png", 6, 14), kSecondsPerFrame));
}

// Stops nothing, so the unfolding should be over first, or both animations would set the picture.
void SupportArms::openFire() {
  run(forever(animate(frameNames("sarmsa{}.png", 1, 4), 0.05F)));
}

}  // namespace actors

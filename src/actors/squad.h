#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "model/constants.h"

namespace actors {

// Who stands in a squad: the player's own, or an opponent's.
struct SquadLook {
  int soldierLevel = 1;
  int size = 1;
  std::array<bool, kMaxSquadSize> hasSpecialist{};

  [[nodiscard]] static SquadLook ofPlayer();
};

// The picture of the squad's vehicle at a level, and of its shadow.
[[nodiscard]] std::string vehiclePicture(int level);
[[nodiscard]] std::string vehicleShadowPicture(int level);

// A soldier's icon at a level.
[[nodiscard]] std::string soldierIcon(int level);
// Every pose of the member on a post: a soldier of the squad's level, or the specialist in his place.
[[nodiscard]] std::vector<std::string> memberPoses(const SquadLook& squad, int slot);

// How long a member rests between bursts.
enum class Pace { Skirmish, Battle };

// A soldier, or the specialist who has taken his place. He faces left and is placed by his feet, at
// first on his post on a floor.
class SquadMember : public engine::Chained<SquadMember, engine::Sprite> {
 public:
  SquadMember(const SquadLook& squad, int slot);

  SquadMember& breathe();
  // Stops whatever he was doing, and fires for ever.
  SquadMember& openFire(Pace pace);

 private:
  int slot_;
  bool isSpecialist_;
  std::string pictures_;  // what the names of his poses begin with
};

// Every member on his post, in the order of their slots.
std::vector<SquadMember*> addSquad(engine::Node& floor, const SquadLook& squad);

// The flying gun platform that joins the squad against a super zombie. It starts high above its post.
class SupportArms : public engine::Chained<SupportArms, engine::Sprite> {
 public:
  SupportArms();

  // Drops onto the floor and unfolds, with its sounds.
  [[nodiscard]] static engine::Action landing();
  [[nodiscard]] static engine::Action unfolding();
  void openFire();
};

}  // namespace actors

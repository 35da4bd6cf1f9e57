// The game can be finished: a plain player, who spends nothing but what the samples earn, reaches the ending.

#include <iostream>

#include "model/rules/barracks.h"
#include "model/rules/cargo.h"
#include "model/rules/economy.h"
#include "model/rules/enhancements.h"
#include "model/rules/upgrades.h"
#include "support/game_fixture.h"

namespace {

using rules::Enhancement;
using rules::Equipment;

constexpr std::array kEquipment{Equipment::Drill, Equipment::Body, Equipment::Turbine, Equipment::Vehicle};
constexpr std::array kEnhancements{Enhancement::Drill, Enhancement::Body, Enhancement::Turbine,
                                   Enhancement::Squad, Enhancement::Vehicle};

// Opens no door, fights nothing, claims no reward and never spends a cube.
class PlainPlayer {
 public:
  explicit PlainPlayer(GameData& data) : data_(data) {}

  // The order matters: building first uses the materials gathered since the last visit, the sale
  // then spares what the remaining plans still need, and the purchases come last so that they can
  // use the money from the sale. A plan bought here reserves its materials from the next visit on.
  void visitBase() {
    buildWhatIsPlanned();
    sellWhatIsSpare();
    buyWhatIsAffordable();
  }

 private:
  void buildWhatIsPlanned() {
    for (const Equipment equipment : kEquipment) {
      if (rules::hasPlan(data_, equipment)) {
        // The result can be dropped, because a plan that is still held is tried again at the next
        // visit.
        std::ignore = rules::buildOfMaterials(data_, equipment);
      }
    }
  }

  [[nodiscard]] std::int64_t neededForPlans(int kind) const {
    std::int64_t needed = 0;
    for (const Equipment equipment : kEquipment) {
      if (rules::hasPlan(data_, equipment)) {
        for (const t_material& material : rules::nextLevel(data_, equipment).materials) {
          needed += material.smpIdx == kind ? material.count : 0;
        }
      }
    }
    return needed;
  }

  void sellWhatIsSpare() {
    for (int kind = 0; kind < kCargoKindCount; ++kind) {
      const std::int64_t needed = neededForPlans(kind);
      // A reference, so that the loop below sees each sale; a copy would keep its first value and
      // the loop could run for ever.
      const std::int64_t& held = data_.smpTbl[kind].smpCnt;
      if (needed == 0) {
        rules::sellAll(data_, kind);
      }
      // With 100 held and 85 needed, selling a tenth leaves 90 and goes ahead; the next would
      // leave 81, so 90 are kept. Below 10 the whole-number tenth is 0 and selling would make no
      // progress.
      while (held >= 10 && held - held / 10 >= needed) {
        rules::sellTenth(data_, kind);
      }
    }
  }

  void buyWhatIsAffordable() {
    for (const Equipment equipment : kEquipment) {
      if (rules::levelOf(data_, equipment) < kTopLevel && !rules::hasPlan(data_, equipment)) {
        std::ignore = rules::buyPlan(data_, equipment);
      }
    }
    if (!rules::isSquadComplete(data_)) {
      std::ignore = rules::recruit(data_);
    }
    if (data_.solLvl < kTopLevel) {
      std::ignore = rules::raiseSoldierLevel(data_);
    }
    for (const Enhancement enhancement : kEnhancements) {
      if (data_.isAllMaxed && rules::enhancePrice(data_, enhancement)) {
        std::ignore = rules::enhance(data_, enhancement);
      }
    }
  }

  GameData& data_;
};

using Playthrough = GameFixture;

TEST_F(Playthrough, APlainPlayerReachesTheEnding) {
  constexpr int kSecondsBetweenVisits = 5 * 60;
  constexpr std::int64_t kHour = 60 * 60;
  // Caps the run at 3,600,000 seconds, or 12,000 visits, so that a game whose progress stalls
  // fails the checks below instead of looping for ever.
  constexpr std::int64_t kPatience = 1000 * kHour;

  PlainPlayer player(data);
  while (!rules::awaitsEnding(data) && data.gamTotSec < kPatience) {
    for (int second = 0; second < kSecondsBetweenVisits; ++second) {
      data.updateGame(1);
    }
    player.visitBase();
    world.writes.clear();
  }

  std::cout << "Floor " << data.curFlr << " after " << data.gamTotSec / kHour << " hours of game time\n";
  // Judged on the reloaded game, so reaching the ending must also have been saved.
  const GameData saved = reloaded();
  EXPECT_EQ(saved.curFlr, kFloorCount + 1);
  EXPECT_TRUE(saved.endingDue);
}

}  // namespace

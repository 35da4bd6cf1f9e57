// Every picture and sound that the game can ask for, for every level and kind that its tables know, is
// in the package; and no screen builds a name that this test does not build too.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/boss.h"
#include "actors/floor_ground.h"
#include "actors/robot.h"
#include "actors/squad.h"
#include "actors/survivor_looks.h"
#include "assets/package_index.h"
#include "assets/source_names.h"
#include "engine/pictures.h"
#include "model/game_data.h"
#include "scenes/battles/fight/cerem_boss.h"
#include "scenes/battles/fleet/fleet_looks.h"
#include "scenes/battles/looks/raid_looks.h"
#include "scenes/battles/sortie/cerem_r_sortie.h"
#include "scenes/cutscenes/film_scene.h"
#include "scenes/facilities/command_centre/scene_comm_center.h"
#include "scenes/facilities/patrol/scene_patrol.h"
#include "scenes/facilities/upgrades/upgrade_list.h"
#include "scenes/facilities/vehicle_bay/vehicle_panel.h"
#include "scenes/frontend/daily/daily_map.h"
#include "scenes/frontend/options/help_scene.h"
#include "scenes/shop/specialist_looks.h"
#include "ui/operator_box.h"
#include "ui/tabs.h"

namespace {

using Names = std::vector<std::string>;
using Adder = std::function<void(const std::string&, const Names&)>;

void addSurvivors(const Adder& add) {
  for (int kind = 0; kind < kSurvivorKindCount; ++kind) {
    const actors::SurvivorLook look = actors::survivorLook(kind);
    add("survivors", look.steps);
    add("survivors", {look.shadow, actors::survivorIcon(kind)});
  }
}

void addFacilities(const Adder& add) {
  for (int weekDay = 0; weekDay < kHyperBossCount; ++weekDay) {
    add("hyper boss banners", {hyperBossBar(weekDay)});
  }
  for (int boss = 0; boss < kFloorBossCount; ++boss) {
    add("floor boss icons", {superZombieIcon(boss)});
  }
  for (const auto equipment : {rules::Equipment::Vehicle, rules::Equipment::Drill, rules::Equipment::Body,
                               rules::Equipment::Turbine}) {
    for (int level = 1; level <= kTopLevel; ++level) {
      add("upgrade icons", {facilities::upgradeIcon(equipment, level)});
    }
  }
  for (int press = 1; press < static_cast<int>(g_Data.smpPrsTbl.size()); ++press) {
    add("licence marks", {facilities::licenceMark(press)});
  }
  for (int area = 0; area < kPatrolAreaCount; ++area) {
    add("scouts", {scoutPicture(area, 1), scoutPicture(area, 2), scoutPicture(area, 3)});
  }
  for (const t_specialist& specialist : g_Data.spelTbl) {
    add("specialist icons", {shop::iconOf(specialist)});
  }
}

void addBattles(const Adder& add) {
  for (int bonus = 0; bonus < kGiantBonusCount; ++bonus) {
    add("giant bonuses", {giantBonusIcon(bonus)});
  }
  for (int reward = 1; reward <= kRaidRewardCount; ++reward) {
    add("raid rewards", {raidRewardIcon(reward)});
  }
  for (int level = 1; level <= kTopLevel; ++level) {
    add("fleet", {raid::shipPicture(level), raid::fighterPicture(level)});
    add("fleet icons",
        {fleet::iconOf(rules::FleetUnit::Ship, level), fleet::iconOf(rules::FleetUnit::Fighter, level)});
  }
  for (int boss = 0; boss < kRaidBossCount; ++boss) {
    add("raid bosses", {raid::bossPicture(boss), raid::bossGlowPicture(boss)});
  }
  for (int crew = 0; crew < kRaidCrewCount; ++crew) {
    add("raid crew", {raid::crewPortrait(crew), raid::crewIcon(crew)});
  }
  for (const t_raid_country& country : g_Data.raidCountries) {
    add("flags", {raid::flagPicture(country), raid::bigFlagPicture(country)});
  }
}

// Each family of names that the game builds from a level, a kind, a day or a number, as the game
// builds it, over the whole range that the tables give.
std::map<std::string, Names> builtNames() {
  std::map<std::string, Names> families;
  const auto add = [&families](const std::string& family, const Names& names) {
    auto& all = families[family];
    all.insert(all.end(), names.begin(), names.end());
  };
  for (int level = 1; level <= kTopLevel; ++level) {
    add("robot parts", {actors::robotPartPicture('d', level), actors::robotPartPicture('b', level),
                        actors::robotPartPicture('t', level)});
    add("vehicles", {actors::vehiclePicture(level), actors::vehicleShadowPicture(level)});
    add("soldiers", actors::memberPoses({.soldierLevel = level}, 0));
    add("soldier icons", {actors::soldierIcon(level)});
  }
  for (int slot = 0; slot < kMaxSquadSize; ++slot) {
    actors::SquadLook specialists;
    specialists.hasSpecialist.fill(true);
    add("specialists in the squad", actors::memberPoses(specialists, slot));
  }
  for (int floor = 1; floor <= kFloorCount + 1; ++floor) {
    add("floor grounds", {actors::groundPicture(floor)});
  }
  for (int boss = 0; boss < kFloorBossCount; ++boss) {
    add("floor bosses", actors::bossPictures({.index = boss}));
  }
  for (int weekDay = 0; weekDay < kHyperBossCount; ++weekDay) {
    add("hyper bosses", actors::bossPictures({.index = weekDay, .isHyper = true}));
  }
  for (const auto face : {ui::OperatorFace::Calm, ui::OperatorFace::Pleased, ui::OperatorFace::Alarmed}) {
    add("operator", {ui::operatorPortrait(face)});
  }
  for (const char* look : {"tab", "tab_s", "tab_m"}) {
    add("tabs", {ui::tabPicture(look, true), ui::tabPicture(look, false)});
  }
  addSurvivors(add);
  addFacilities(add);
  addBattles(add);
  for (int credit = 1; credit <= cutscenes::kCreditCount; ++credit) {
    add("credits", {cutscenes::creditPicture(credit)});
  }
  for (int stack = 1; stack <= 3; ++stack) {
    add("data cubes", cutscenes::cubeStackFrames(stack));
  }
  for (int entry = 0; entry < kHelpEntries; ++entry) {
    add("help", {helpIcon(entry)});
  }
  for (int day = 1; day <= kDailyBonusDays; ++day) {
    add("daily map", {frontend::dailyStopPicture(day)});
  }
  for (int day = 1; day < kDailyBonusDays; ++day) {
    add("daily map", {frontend::dailyRoadPicture(day)});
  }
  return families;
}

// The animations among them, whose frames follow each other on one sprite.
std::vector<Names> builtAnimations() {
  std::vector<Names> animations;
  for (int level = 1; level <= kTopLevel; ++level) {
    animations.push_back(actors::memberPoses({.soldierLevel = level}, 0));
  }
  actors::SquadLook specialists;
  specialists.hasSpecialist.fill(true);
  for (int slot = 0; slot < kMaxSquadSize; ++slot) {
    animations.push_back(actors::memberPoses(specialists, slot));
  }
  for (int boss = 0; boss < kFloorBossCount + kHyperBossCount; ++boss) {
    Names pictures =
        actors::bossPictures({.index = boss % kFloorBossCount, .isHyper = boss >= kFloorBossCount});
    pictures.pop_back();  // the shadow
    animations.push_back(pictures);
  }
  for (int kind = 0; kind < kSurvivorKindCount; ++kind) {
    animations.push_back(actors::survivorLook(kind).steps);
  }
  for (int stack = 1; stack <= 3; ++stack) {
    animations.push_back(cutscenes::cubeStackFrames(stack));
  }
  return animations;
}

class EveryName : public testing::Test {
 protected:
  assets::PackageIndex package_{PACKAGE_FOLDER};
  assets::SourceNames source_ = assets::scanSources(SOURCE_FOLDER);
};

TEST_F(EveryName, EveryNameInTheCodeIsPackaged) {
  ASSERT_GT(source_.fixed.size(), 300U);
  for (const std::string& name : source_.fixed) {
    EXPECT_TRUE(package_.holds(name)) << name;
  }
}

TEST_F(EveryName, EveryBuiltNameIsPackaged) {
  for (const auto& [family, names] : builtNames()) {
    for (const std::string& name : names) {
      EXPECT_TRUE(package_.holds(name)) << family << ": " << name;
    }
  }
}

// A name that the code fills in while playing must be one that the families above build, or this
// test would not see it.
// A floor shows a band cut from a taller picture, which must hold it.
TEST_F(EveryName, EveryFloorsGroundLiesWithinItsPicture) {
  for (int floor = 1; floor <= kFloorCount + 1; ++floor) {
    const auto picture = package_.pixels(actors::groundPicture(floor));
    ASSERT_TRUE(picture) << actors::groundPicture(floor);
    const engine::Rect band = actors::groundBand(floor);
    EXPECT_LE((band.y + band.height) * engine::kPicturePixelsPerPoint,
              static_cast<float>(picture->size.height))
        << "floor " << floor << " in " << actors::groundPicture(floor);
  }
}

TEST_F(EveryName, EveryNameThatTheCodeBuildsIsBuiltHere) {
  Names built;
  for (const auto& [family, names] : builtNames()) {
    built.insert(built.end(), names.begin(), names.end());
  }
  for (const auto& frames : source_.animations) {
    built.insert(built.end(), frames.begin(), frames.end());
  }
  for (const std::string& pattern : source_.patterns) {
    EXPECT_TRUE(std::any_of(built.begin(), built.end(),
                            [&pattern](const std::string& name) { return assets::fits(name, pattern); }))
        << "nothing here builds \"" << pattern << "\"";
  }
}

TEST_F(EveryName, TheFramesOfEveryAnimationAreThereAndDiffer) {
  ASSERT_GT(source_.animations.size(), 20U);
  std::vector<Names> animations = builtAnimations();
  animations.insert(animations.end(), source_.animations.begin(), source_.animations.end());
  for (const auto& frames : animations) {
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
      const auto image = package_.pixels(frames[frame]);
      ASSERT_TRUE(image) << frames[frame];
      if (frame > 0) {
        EXPECT_NE(image->pixels, package_.pixels(frames[frame - 1])->pixels)
            << frames[frame - 1] << " and " << frames[frame] << " are one picture";
      }
    }
  }
}

}  // namespace

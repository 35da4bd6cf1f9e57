/*
 * Ties each screen to the scene class that shows it, in one table that is searched by screen, by
 * class name or by the type of a living scene. The game goes from a screen to a factory and from
 * there to a new scene; tools go from a name to a screen, or from a scene back to its name. The
 * searches are linear and stop at the first match, so a screen, name or class listed twice would
 * be found only at its first row.
 */
#include "app/screens.h"

#include <initializer_list>
#include <typeinfo>

#include "scenes/battles/fight/cerem_boss.h"
#include "scenes/battles/fleet/scene_ship.h"
#include "scenes/battles/quick_match/scene_multi.h"
#include "scenes/battles/raid/scene_medalshop.h"
#include "scenes/battles/raid/scene_r_bossinfo.h"
#include "scenes/battles/raid/scene_raid.h"
#include "scenes/battles/sortie/cerem_r_sortie.h"
#include "scenes/cutscenes/scene_cut01.h"
#include "scenes/cutscenes/scene_cutend.h"
#include "scenes/facilities/barracks/scene_soldier.h"
#include "scenes/facilities/command_centre/scene_comm_center.h"
#include "scenes/facilities/enhance_centre/scene_enhance.h"
#include "scenes/facilities/patrol/scene_patrol.h"
#include "scenes/facilities/vehicle_bay/scene_car.h"
#include "scenes/facilities/workshop/scene_robot.h"
#include "scenes/frontend/boot/boot_scene.h"
#include "scenes/frontend/daily/daily_scene.h"
#include "scenes/frontend/options/coupon_scene.h"
#include "scenes/frontend/options/help_scene.h"
#include "scenes/frontend/options/option_scene.h"
#include "scenes/frontend/title/quit_scene.h"
#include "scenes/frontend/title/title_scene.h"
#include "scenes/main/main_game.h"
#include "scenes/shop/scene_shop.h"
#include "ui/navigation.h"

namespace app {
namespace {

using ui::Screen;

// One line of the table. The type is held by reference because std::type_info cannot be copied;
// the object that typeid names lives until the program ends.
struct Row {
  Screen screen;
  std::string_view className;
  const std::type_info& type;
  std::unique_ptr<engine::Scene> (*create)();
};

// Takes the type and the factory from the same class, so that the two cannot disagree. Only the
// name is written by hand: it must match the class, and must be a literal or other lasting text,
// because the row keeps just a view of it.
template <typename SceneClass>
[[maybe_unused]] Row row(Screen screen, std::string_view className) {
  return {screen, className, typeid(SceneClass), &SceneClass::createScene};
}

// The one place that knows every screen's class.
const std::initializer_list<Row> kScreens{
    // The front end
    row<Scene_First>(Screen::First, "Scene_First"),
    row<Scene_Title>(Screen::Title, "Scene_Title"),
    row<Cerem_Daily>(Screen::Daily, "Cerem_Daily"),
    row<Scene_Option>(Screen::Option, "Scene_Option"),
    row<Scene_Help>(Screen::Help, "Scene_Help"),
    row<Scene_Coupon>(Screen::Coupon, "Scene_Coupon"),
    row<Scene_Quit>(Screen::Quit, "Scene_Quit"),

    // The tower
    row<MainGame>(Screen::Main, "MainGame"),

    // The base
    row<Scene_CommCenter>(Screen::CommCenter, "Scene_CommCenter"),
    row<Scene_Patrol>(Screen::Patrol, "Scene_Patrol"),
    row<Scene_Car>(Screen::Car, "Scene_Car"),
    row<Scene_Robot>(Screen::Robot, "Scene_Robot"),
    row<Scene_Soldier>(Screen::Soldier, "Scene_Soldier"),
    row<Scene_Enhance>(Screen::Enhance, "Scene_Enhance"),

    // The shop
    row<Scene_Shop>(Screen::Shop, "Scene_Shop"),

    // Battles
    row<Scene_Multi>(Screen::QuickMatch, "Scene_Multi"),
    row<Cerem_R_Sortie>(Screen::Sortie, "Cerem_R_Sortie"),
    row<Cerem_Boss>(Screen::BossFight, "Cerem_Boss"),
    row<Scene_R_BossInfo>(Screen::RaidBossInfo, "Scene_R_BossInfo"),
    row<Scene_Medalshop>(Screen::Medalshop, "Scene_Medalshop"),
    row<Scene_Raid>(Screen::Raid, "Scene_Raid"),
    row<Scene_Ship>(Screen::Ship, "Scene_Ship"),

    // Films
    row<Scene_CutEnd>(Screen::Ending, "Scene_CutEnd"),
    row<Scene_Cut01>(Screen::Opening, "Scene_Cut01"),
};

}  // namespace

// Gives an empty factory for a screen without a row, so a caller must test it before calling it.
engine::SceneFactory factoryOf(Screen screen) {
  for (const Row& entry : kScreens) {
    if (entry.screen == screen) {
      return entry.create;
    }
  }
  return {};
}

// Never passes on the lack of a row as a null pointer: such a screen gets a plain engine::Scene
// instead.
std::unique_ptr<engine::Scene> createScene(Screen screen) {
  const engine::SceneFactory factory = factoryOf(screen);
  return factory ? factory() : std::make_unique<engine::Scene>();
}

// The name is compared exactly, case included, and is the class's, not the screen's: "Scene_Multi"
// finds Screen::QuickMatch, while "QuickMatch" finds nothing.
std::optional<Screen> findScreen(std::string_view className) {
  for (const Row& entry : kScreens) {
    if (entry.className == className) {
      return entry.screen;
    }
  }
  return std::nullopt;
}

// Compares the exact type of the scene, so a class derived from a listed one is not recognised.
// The result is then empty, as it is for the plain scene that createScene falls back on.
std::string_view classNameOf(const engine::Scene& scene) {
  for (const Row& entry : kScreens) {
    if (entry.type == typeid(scene)) {
      return entry.className;
    }
  }
  return {};
}

}  // namespace app

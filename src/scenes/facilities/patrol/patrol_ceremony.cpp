// What a collection brought home, and the first bomb or tracker ever found.

#include <fmt/format.h>

#include "model/rules/tutorial.h"
#include "scenes/facilities/patrol/scene_patrol.h"
#include "ui/kit.h"
#include "ui/popup.h"

namespace {

// The same number as the finished look of area 1, 5200 + 1. The two do not meet, because the scout
// is looked up inside the ceremony and not in sky_.
constexpr int TAG_SCOUT = 5201;
constexpr int TAG_RESULT_CEREMONY = 5400;
constexpr int TAG_ITEM_TUTORIAL = 5500;
// The speed a tap sets during the first stage. Cerem_patEnd2 puts it back to 1.
constexpr float kHurry = 4;

struct ItemLook {
  const char* picture;
  Text name;
  Text description;
  Tutorial firstFind;
};

// Whatever is not Trackers gets the bomb's look, so a further kind of item needs a branch of its
// own here.
ItemLook lookOf(rules::PatrolItem item) {
  if (item == rules::PatrolItem::Trackers) {
    return {"item_tracker.png", Text::SuperZombieTracker, Text::SuperZombieTrackerEffect,
            Tutorial::FirstTracker};
  }
  return {"item_bomb.png", Text::FirewallBomb, Text::FirewallBombEffect, Tutorial::FirstBomb};
}

}  // namespace

// The first stage. The scout drops from 900 to 400, rises to 460 and then hands over to
// Cerem_patEnd2, which takes no arguments and so finds the area in ceremonyArea_.
void Scene_Patrol::Ceremony_PatrolEnd(int area) {
  ui::play(Sound::BossDetector);
  ceremonyArea_ = area;
  auto& ceremony = add<ui::Ceremony>().tag(TAG_RESULT_CEREMONY);
  ceremony.onTapOrBackKey([this] { Callback_CeremonyBtn(); });
  ceremony.onClosed([this] {
    // The count is tested first, so that a haul without items never reaches markShown and does not
    // use up the lesson of the first find.
    if (haul_.items > 0 && rules::markShown(g_Data, lookOf(haul_.item).firstFind)) {
      TUTO_ITEMFirst();
    }
  });
  auto& scout = ceremony.add<Sprite>(scoutPicture(area, 1)).scale(2).at(g_Game_Center_X, 900).tag(TAG_SCOUT);
  ui::addPicture(scout, scoutPicture(area, 3)).z(-1).run(forever(blink(0.1F, 2)));
  scout.run(sequence(easeExpoOut(moveBy(1, {0, -500})), easeInOut(moveBy(1, {0, 60}), 2),
                     call([this] { Cerem_patEnd2(); })));
}

void Scene_Patrol::Cerem_patEnd2() {
  // Comes before the check for the ceremony, so that a hurried speed ends here even if the
  // ceremony is gone.
  ui::setSpeed(1);
  auto* ceremony = find<ui::Ceremony>(TAG_RESULT_CEREMONY);
  if (ceremony == nullptr) {
    return;
  }
  // The line that asks for a tap stands lower here, under the third slot.
  ceremony->reveal().y(100);
  ui::play(Sound::Shine);
  ceremony->add<Label>(tr(Text::SearchSucceeded), 24)
      .shrinkToFit(g_Game_Width - 20)
      .color(Colors::Yellow)
      .at(g_Game_Center_X, 628);
  if (auto* scout = ceremony->find<Sprite>(TAG_SCOUT)) {
    // The flickering glow is a child of the scout and belongs to pose 1 only, so it goes before
    // the picture changes to pose 2.
    scout->removeChildren();
    scout->frame(scoutPicture(ceremonyArea_, 2));
  }
  // Counts the lines shown, not the kinds of loot, so no gap is left: without cubes the items move
  // up to slot 1, at 206 instead of 156. Money has its line even when it is zero.
  int slot = 0;
  Cerem2_dispSlots(*ceremony, slot++, "icon_money_big.png", tr(Text::Money), haul_.money);
  if (haul_.cubes > 0) {
    Cerem2_dispSlots(*ceremony, slot++, "icon_cube.png", tr(Text::QuantumCube), haul_.cubes);
  }
  if (haul_.items > 0) {
    const ItemLook item = lookOf(haul_.item);
    Cerem2_dispSlots(*ceremony, slot, item.picture, tr(item.name), haul_.items);
  }
}

// Each line of the result slides in from the right, one after the other.
void Scene_Patrol::Cerem2_dispSlots(Node& layer, int slot, const std::string& icon, const std::string& name,
                                    std::int64_t amount) const {
  // The line starts one window width to the right of the centre and moves back by just that width.
  // Slot 2 stands at 256 - 100 = 156, sets off after 0.9 seconds and arrives at 1.4.
  const float order = static_cast<float>(slot);
  auto& line =
      layer.add<Sprite>("list_result_search.png").at(g_Game_Width + g_Game_Center_X, 256 - 50 * order);
  line.run(sequence(delay(0.5F + 0.2F * order), easeExpoOut(moveBy(0.5F, {-g_Game_Width, 0}))));
  line.add<Sprite>(icon).at(21, 21);
  line.add<Label>(name, 18).shrinkToFit(230).anchor(Anchor::Left).at(50, 21);
  line.add<Label>(fmt::format("{}", amount), 18).anchor(Anchor::Right).at(380, 21);
}

// Before the result shows, a tap only hurries the ceremony on.
void Scene_Patrol::Callback_CeremonyBtn() {
  // Looked up by its tag on each tap instead of being held in a pointer, so a ceremony that has
  // gone is noticed here.
  auto* ceremony = find<ui::Ceremony>(TAG_RESULT_CEREMONY);
  if (ceremony == nullptr) {
    return;
  }
  if (ceremony->mayClose()) {
    ceremony->close();
  } else {
    ui::setSpeed(kHurry);
  }
}

// The back key does not close the lesson: it takes the player down, as with nothing open.
void Scene_Patrol::TUTO_ITEMFirst() {
  // Opened as the result ceremony closes. haul_ still holds that collection, and both stages of
  // the lesson take their item from it.
  auto& lesson = add<ui::Ceremony>(0).tag(TAG_ITEM_TUTORIAL);
  lesson.onBackKey([this] { Callback_ToGround(nullptr); });
  lesson.run(fadeTo(0.5F, 220));
  lesson.add<Sprite>(lookOf(haul_.item).picture)
      .scale(2)
      .at(g_Game_Center_X, 900)
      .run(sequence(easeExpoOut(moveBy(1, {0, -450})), call([this] { TUTO_ItemF2(); })));
}

// Runs once the picture has come to rest at 900 - 450 = 450, which leaves room for the headline
// above it and the name and description below.
void Scene_Patrol::TUTO_ItemF2() {
  auto* lesson = find<ui::Ceremony>(TAG_ITEM_TUTORIAL);
  if (lesson == nullptr) {
    return;
  }
  const ItemLook item = lookOf(haul_.item);
  lesson->reveal();
  lesson->add<Label>(tr(Text::ItemFound), 24).color(Colors::Yellow).at(g_Game_Center_X, 628);
  lesson->add<Label>(tr(item.name), 20).shrinkToFit(g_Game_Width - 20).at(g_Game_Center_X, 356);
  lesson->add<Label>(tr(item.description), 20)
      .shrinkToFit(g_Game_Width - 20)
      .color(Colors::Green)
      .at(g_Game_Center_X, 256);
}

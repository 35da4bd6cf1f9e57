// The rows of the open areas: a scout walking its beat with the time left, or the result to collect.

#include <fmt/format.h>

#include "actors/effects.h"
#include "scenes/facilities/patrol/scene_patrol.h"
#include "ui/kit.h"

namespace {

// Each of these tags except TAG_AREA_COUNTDOWN is a base to which the area's index is added. The
// countdown's tag is the same in every row, so it tells the labels apart only within one running
// look.
constexpr int TAG_AREA_ITEM = 5000;
constexpr int TAG_AREA_RUNNING = 5050;
constexpr int TAG_AREA_COUNTDOWN = 5151;
constexpr int TAG_AREA_FINISHED = 5200;
constexpr float kRowHeight = 80;
constexpr Color kAreaTeal{0, 128, 128};

// Rows stack upwards from the bottom one: area 0 stands at 292 and area 2 at 292 + 160 = 452.
float rowY(int area) {
  return 292 + kRowHeight * static_cast<float>(area);
}

}  // namespace

// A negative time counts as zero, so a patrol that has just run out reads 00:00. 3599 seconds give
// 59:59, 3600 give 1:00:00 and 3725 give 1:02:05.
std::string writeTimeLeft(std::int64_t seconds) {
  const std::int64_t left = std::max<std::int64_t>(seconds, 0);
  if (left < 3600) {
    return fmt::format("{:02}:{:02}", left / 60 % 60, left % 60);
  }
  return fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

// The place within the grade counts from 0 in the table and from 1 in the picture names: a scout
// of grade value 2 at place 0 in pose 3 gives sl_201_03.png.
std::string scoutPicture(int area, int pose) {
  const t_specialist& scout = g_Data.spelTbl[g_Data.patTbl[area].scout];
  return fmt::format("sl_{}{:02}_{:02}.png", static_cast<int>(scout.grade), scout.indexInGrade + 1, pose);
}

// Runs once, from the constructor. A locked area gets no row, and the null pointers it leaves in
// rows_ are what refreshAreas goes by to skip it.
void Scene_Patrol::fInitAreas() {
  for (int area = 0; area < kPatrolAreaCount; ++area) {
    if (g_Data.patTbl[area].patAreastat == PATROL_LOCKED) {
      continue;
    }
    const float y = rowY(area);
    // One button serves both states of the row. The two looks are its siblings at the same spot,
    // so switching between them leaves the tap handler alone.
    auto& item = sky_.add<Button>(Size{g_Game_Width, kRowHeight}).at(g_Game_Center_X, y);
    item.tag(TAG_AREA_ITEM + area).onTap([this, area](Button& button) { Callback_Patrol(button, area); });
    addRunningLook(area, y);
    addFinishedLook(area, y);
  }
}

void Scene_Patrol::addRunningLook(int area, float y) {
  auto& look = sky_.add<Sprite>(Size{g_Game_Width, kRowHeight}).opacity(0).at(g_Game_Center_X, y);
  look.tag(TAG_AREA_RUNNING + area);
  look.add<Label>(fmt::format("{} AREA", area + 1), 16).color(kAreaTeal).at(g_Game_Center_X, 50);
  rows_[area].running = &look;
  // Empty until the first refreshAreas, which writes the time.
  rows_[area].countdown = &look.add<Label>("", 20).color(Colors::Grey).at(g_Game_Center_X, 30);
  rows_[area].countdown->tag(TAG_AREA_COUNTDOWN);

  auto& scout = look.add<Sprite>(scoutPicture(area, 1)).at(50, 41).scaleX(-1);
  ui::addPicture(scout, scoutPicture(area, 3)).z(-1).run(forever(blink(0.1F, 1)));
  // The seconds one leg of the beat takes, so a smaller value means a faster walk.
  const float pace = 5 - ui::scatter(10) / 10;
  const float beat = across(380);
  // The scout turns round at each end of its beat.
  const Action turn = call(actors::fFlipSprite);
  // The two legs cancel out and each round holds two turns, so the scout starts every round at the
  // same place and facing the same way.
  scout.run(forever(
      sequence(easeInOut(moveBy(pace, {beat, 0}), 2), turn, easeInOut(moveBy(pace, {-beat, 0}), 2), turn)));
}

void Scene_Patrol::addFinishedLook(int area, float y) {
  auto& look = sky_.add<Sprite>(Size{g_Game_Width, kRowHeight}).opacity(0).at(g_Game_Center_X, y);
  look.tag(TAG_AREA_FINISHED + area).visible(false);
  auto& band = look.add<Sprite>("eff_bg_search.png").scaleX(15 * g_Game_Rate_X).at(g_Game_Center_X, 38);
  band.run(forever(sequence(fadeTo(0.5F, 128), fadeTo(0.5F, 255))));
  look.add<Label>(tr(Format::AreaSearchCompleted, area + 1), 16)
      .shrinkToFit(g_Game_Width - 20)
      .color(Colors::Cyan)
      .at(g_Game_Center_X, 50);
  look.add<Label>(tr(Text::Result), 20).at(g_Game_Center_X, 30);
  rows_[area].finished = &look;
}

// A patrol finished early shows as finished until it is collected, on this visit and on later ones.
void Scene_Patrol::refreshAreas() {
  // Called on each refresh of the screen, and also straight after a collection or an early finish,
  // so that the row changes its look without waiting for the next refresh.
  rules::notePatrolsRunOut(g_Data);
  for (int area = 0; area < kPatrolAreaCount; ++area) {
    AreaRow& row = rows_[area];
    if (row.running == nullptr) {
      continue;
    }
    const bool over = rules::isPatrolOver(g_Data, area);
    row.running->visible(!over);
    row.finished->visible(over);
    if (!over) {
      row.countdown->text(writeTimeLeft(rules::patrolSecondsLeft(g_Data, area)));
    }
  }
}

void Scene_Patrol::Callback_Patrol(Button& button, int area) {
  ui::lockForASecond(button);
  ui::play(Sound::Click);
  // The call both asks and acts: a haul means that the patrol was over and has now been collected,
  // and no haul leads to the popup of the patrol under way.
  if (const auto haul = rules::collectPatrol(g_Data, area)) {
    // Kept in a member because the ceremony and the item lesson read it later, from callbacks that
    // carry no haul.
    haul_ = *haul;
    // Once set, the flag stays: a second haul that has no ad due must not clear what the first one
    // left for fGotoGround.
    adDue_ = adDue_ || haul->adDue;
    refreshAreas();
    Ceremony_PatrolEnd(area);
  } else {
    popup_Patrolling(area);
  }
}

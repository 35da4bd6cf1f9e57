/*
 * Plays the daily bonus as a timed chain. The constructor darkens the screen, slides in the map
 * and starts today's stamp; the stamp's last action calls Cerem_DayBo_2, which brings in the texts
 * and opens the reward popup. Days count from 1 throughout, and day_ decides how each stop and
 * road is drawn.
 */
#include "scenes/frontend/daily/daily_map.h"

#include <array>

#include <fmt/format.h>

#include "model/rules/announcements.h"
#include "scenes/frontend/dialog.h"

namespace frontend {
namespace {

constexpr float kFaded = 128;
constexpr float kSlide = 480;

// Where the stamp goes for a day from 1 to kDailyBonusDays. The table starts at 0, so day 1 reads
// entry 0; at() throws for a day outside the range.
Vec2 pointOfDay(int day) {
  constexpr std::array<Vec2, kDailyBonusDays> kPoints{{{328, 713},
                                                       {328, 623},
                                                       {238, 533},
                                                       {418, 533},
                                                       {418, 443},
                                                       {238, 443},
                                                       {238, 353},
                                                       {418, 353},
                                                       {328, 263},
                                                       {328, 173}}};
  return kPoints.at(day - 1);
}

void slideInFromLeft(Node& node, Vec2 target, float afterSeconds) {
  // Starts one slide's width left of the target and stays there for the delay, so the caller gives
  // only the final place.
  node.at(target - Vec2{kSlide, 0}).run(sequence(delay(afterSeconds), moveTo(0.2F, target)));
}

}  // namespace

std::string dailyStopPicture(int day) {
  return fmt::format("d_map_icon_{:03}.png", day);
}

std::string dailyRoadPicture(int day) {
  return fmt::format("d_map_line_{:03}.png", day);
}

DailyMap::DailyMap(int day) : Ceremony(0), day_(day) {
  run(fadeTo(0.5F, 200));
  addRoute();
  slideInFromLeft(ui::addPicture(*this, "operater_t_01_02.png"), {0, 85}, 0.3F);
  stampToday();
}

// Each stop and each stretch of road is a picture of the whole map's size.
void DailyMap::addRoute() {
  // The map begins 480 to the right and settles at the origin after 0.2 seconds. Stops, roads and
  // old stamps are its children and travel with it.
  auto& map = add<Node>().x(kSlide).run(moveTo(0.2F, {}));
  for (int day = 1; day <= kDailyBonusDays; ++day) {
    auto& stop = ui::addPicture(map, dailyStopPicture(day));
    // On day 4, stops 1 to 3 stay opaque, stop 4 pulses and stops 5 to 10 are faded.
    if (day > day_) {
      stop.opacity(kFaded);
    } else if (day == day_) {
      stop.run(forever(sequence(fadeTo(0.5F, 64), fadeIn(0.5F))));
    }
  }
  // One road fewer than there are stops, as road n joins day n to the next. On day 4, roads 1 to 3
  // are opaque and the rest faded.
  for (int day = 1; day < kDailyBonusDays; ++day) {
    ui::addPicture(map, dailyRoadPicture(day)).opacity(day < day_ ? engine::kOpaque : kFaded);
  }
  for (int day = 1; day < day_; ++day) {
    map.add<Sprite>("mark_stamp.png").at(pointOfDay(day));
  }
}

void DailyMap::stampToday() {
  // This stamp belongs to the ceremony, not to the moving map, so its point matches the stop only
  // once the map has settled. The 0.5 second delay allows for that. Landing takes 0.2 seconds and
  // blinking 1, so the texts follow after about 1.7 seconds.
  add<Sprite>("mark_stamp.png")
      .at(pointOfDay(day_))
      .scale(10)
      .opacity(0)
      .run(sequence(delay(0.5F), spawn(fadeIn(0.1F), scaleTo(0.2F, 1)), blink(1, 8),
                    call([this] { Cerem_DayBo_2(); })));
}

void DailyMap::Cerem_DayBo_2() {
  constexpr float kRoomBesideMap = 270;
  auto& heading = add<Label>(tr(Text::AttendEveryDay), 24).align(Align::Left).shrinkToFit(kRoomBesideMap);
  slideInFromLeft(heading.color(Colors::Green).anchor(Anchor::TopLeft), {10, 790}, 0.8F);
  auto& message = add<Label>(rules::dailyMessage(g_Data), 18).shrinkToFit(kRoomBesideMap);
  slideInFromLeft(message.anchor(Anchor::BottomLeft), {10, 700}, 0.8F);
  add<Label>(tr(Text::TapToContinue), 16)
      .shrinkToFit(250)
      .color(Colors::Grey)
      .at(348, 90)
      .opacity(0)
      .run(ui::pulsing());
  Cerem_DayBo_Popup();
}

void DailyMap::Cerem_DayBo_Popup() {
  // Looked up by the day itself, without the shift that pointOfDay makes.
  const t_daily_bonus& bonus = g_Data.dailyTbl.at(day_);
  const ui::RewardLook look = ui::lookOfReward(bonus.kind);
  ui::play(Sound::Shine);

  // Added beside the map rather than inside it, so the dialog can go while the map stays up.
  auto& dialog = parent()->add<Dialog>();
  ui::addFlash(dialog);
  dialog.addText(tr(Text::AttendanceRewardReceived), 18, 569).color(Colors::Green);
  dialog.add<Sprite>(look.icon).scale(2).at(g_Game_Center_X, 509);
  dialog.addText(tr(Format::RewardObtained, tr(look.name), bonus.amount), 18, 459);
  const auto Callback_PopupOK = [this, &dialog] {
    dialog.dismiss();
    allowClosing();
  };
  dialog.addButton(Text::Ok, {0, 360}).onTap(Callback_PopupOK);
}

}  // namespace frontend

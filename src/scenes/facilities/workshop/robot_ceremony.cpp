/*
 * Swaps one part of the robot while the others stand still at their present levels. The
 * constructor sends the built part to replace(), which animates the old and the new picture side
 * by side; the new one's arrival calls Cerem_BRobot2() to show the result. g_Data must already
 * hold the new level, because the old part is drawn one level below it.
 */
#include "scenes/facilities/workshop/robot_ceremony.h"

#include "scenes/facilities/workshop/robot_parts.h"
#include "ui/kit.h"

namespace facilities {
namespace {

// Each part leaves and arrives on its own side of the robot.
struct Route {
  // Only the x varies, as each jump ends at the same height below the window.
  float exitX;
  Vec2 entry;
};

Route routeOf(rules::Equipment part, float stageY) {
  switch (part) {
    case rules::Equipment::Drill: return {g_Game_Center_X - 190, {-200, stageY}};
    case rules::Equipment::Turbine: return {across(430), {g_Game_Width + 200, stageY}};
    // The body, and whatever else is not named above, drops straight down and is replaced from the
    // top.
    default: return {g_Game_Center_X, {g_Game_Center_X, g_Game_Height}};
  }
}

Action rattling() {
  // The five jolts add up to -3 + 5 - 4 + 3 - 1 = 0, so the part is back in its place after 0.25
  // seconds.
  constexpr float kJolt = 0.05F;
  return sequence(moveBy(kJolt, {0, -3}), moveBy(kJolt, {0, 5}), moveBy(kJolt, {0, -4}),
                  moveBy(kJolt, {0, 3}), moveBy(kJolt, {0, -1}));
}

}  // namespace

Ceremony_BuildRobot::Ceremony_BuildRobot(rules::Equipment built) {
  ui::play(Sound::RobotPart);
  for (const RobotPart& part : kRobotParts) {
    if (part.equipment == built) {
      replace(part);
    } else {
      addPart(part, rules::levelOf(g_Data, part.equipment));
    }
  }
}

void Ceremony_BuildRobot::replace(const RobotPart& part) {
  const rules::Equipment built = part.equipment;
  const int level = rules::levelOf(g_Data, built);
  const Route route = routeOf(built, kStageY);
  // The larger parts would still show above the window's edge where the jump ends.
  addPart(part, level - 1)
      .run(tintTo(0.5F, Colors::Grey))
      .run(sequence(delay(0.2F), rattling(), delay(0.2F), jumpTo(0.5F, {route.exitX, -150}, 200),
                    removeSelf()));
  // The old part is gone after 0.2 + 0.25 + 0.2 + 0.5 = 1.15 seconds, so the new one, setting off
  // at 1.5, does not meet it. It lands at 2.0.
  addPart(part, level)
      .at(route.entry)
      .run(sequence(delay(1.5F), moveTo(0.5F, {g_Game_Center_X, kStageY}),
                    call([this, built] { Cerem_BRobot2(built); })));
}

void Ceremony_BuildRobot::Cerem_BRobot2(rules::Equipment built) {
  const int level = rules::levelOf(g_Data, built);
  showResult(Text::BuildSucceeded, Text::TotalPower, rules::tableRatingWith(g_Data, built, level - 1),
             rules::tableRatingWith(g_Data, built, level));
}

Sprite& Ceremony_BuildRobot::addPart(const RobotPart& part, int level) {
  // Each picture gets the same place, and z alone decides which covers which: drill over body over
  // turbine.
  return addFigure(part.picture(level), {g_Game_Center_X, kStageY}).z(part.z);
}

}  // namespace facilities

/*
 * Checks the values that screens show or scroll by: number texts, day numbers, the floor at a
 * height, and one step of a scrolling layer. The scrolling tests feed actualScrolling a position,
 * the two bounds 0 and 100, a touch and a frame time, and compare the returned position and
 * velocity. A drag takes its position from the finger, while a glide goes on from the last
 * velocity.
 */
#include <limits>

#include "model/numbers.h"
#include "support/game_fixture.h"

namespace {

using ScreenValues = GameFixture;

constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

TEST_F(ScreenValues, NumbersGetSeparatorsAndRanksTheirSuffix) {
  for (const auto& [number, text] :
       {std::pair{0, "0"}, {999, "999"}, {1000, "1,000"}, {1'234'567, "1,234,567"}, {-123'456, "-123,456"}}) {
    EXPECT_EQ(GameData::getCommaString(number), text);
  }
  for (const auto& [rank, text] : {std::pair{1, "1st"},
                                   {11, "11th"},
                                   {13, "13th"},
                                   {22, "22nd"},
                                   {43, "43rd"},
                                   {44, "44th"},
                                   {51, "51th"},
                                   {-1, "-1th"}}) {
    EXPECT_EQ(GameData::getRankNumTH(rank), text);
  }
}

TEST_F(ScreenValues, WholePartsAreDefinedForEveryFloat) {
  EXPECT_EQ(wholePart(-2.9F), -2);
  // Converting a float that is not a number or does not fit the integer type is undefined in C++,
  // so wholePart has to settle these cases itself: 0 for the first, the nearest limit for the
  // second.
  EXPECT_EQ(wholePart(kNotANumber), 0);
  EXPECT_EQ(wholePart<int>(2'147'483'648.0F), std::numeric_limits<int>::max());
  EXPECT_EQ(wholePart(-1e30F), std::numeric_limits<std::int64_t>::min());
}

TEST_F(ScreenValues, DayNumbersIgnoreLeapDays) {
  // Day 365, counted from 0, exists only in a leap year. The result, 124 * 365 + 365, is the same
  // as for the first day of the next year.
  world.date = {.yearsSince1900 = 124, .dayOfYear = 365};
  EXPECT_EQ(data.getPresentYdayWithYearsFromDevice(), 125 * 365);
}

TEST_F(ScreenValues, APointFindsItsFloor) {
  // Below 288 each floor is 128 high, and a point on a lower edge belongs to the next floor: 160
  // is 288 - 128 and gives 2. Anything from 288 up, and a value that is not a number, gives 0.
  const std::pair<float, int> cases[] = {{300, 0}, {288, 0},   {287.9F, 1}, {161, 1},
                                         {160, 2}, {-0.5F, 3}, {-96, 4},    {kNotANumber, 0}};
  for (const auto& [y, floor] : cases) {
    EXPECT_EQ(GameData::getFloorNumberOnScreenPoint(y), floor) << y;
  }
  for (const int floor : {1, 2, 1000, 1'000'000}) {
    EXPECT_EQ(GameData::getFloorNumberWithYPos(floorTopY(floor)), floor);
  }
  // So deep down a float can no longer tell neighbouring floors apart, so the way back is only
  // close.
  EXPECT_NEAR(GameData::getFloorNumberWithYPos(floorTopY(kDeepestFloor)), kDeepestFloor, 64);
  EXPECT_EQ(GameData::getLayerCenterX(640), 100);
}

TEST_F(ScreenValues, ADragFollowsTheFingerAndOnlyHalfWayPastABound) {
  struct Case {
    SceneNo scene;
    float moved;
    ScrollStep step;
  };
  // The car scene follows the finger one to one, the other two multiply by scrolSpd: 50 - 3 * 10 =
  // 20. Past a bound half of the excess remains: 50 + 90 = 140 is 40 over 100 and becomes 120.
  const Case cases[] = {
      {SCENE_CAR, -10, {40, 2}}, {SCENE_MAIN, -10, {20, 6}}, {SCENE_COMMCENTER, 10, {80, 6}},
      {SCENE_CAR, 90, {120, 2}}, {SCENE_CAR, -90, {-20, 2}},
  };
  data.scrolSpd = 3;
  for (const Case& c : cases) {
    data.curSceneNo = c.scene;
    const ScrollTouch touch{.isDragging = true,
                            .layerStartY = 50,
                            .touchStartY = 400,
                            .touchCurY = 400 + c.moved,
                            .touchPrevY = 398 + c.moved};
    const ScrollStep step = data.actualScrolling(0, 0, 100, touch, 0);
    EXPECT_EQ(step.y, c.step.y) << c.moved;
    EXPECT_EQ(step.velocity, c.step.velocity) << c.moved;
  }
}

TEST_F(ScreenValues, AGlideRunsDownAndIsPulledBackIntoItsBounds) {
  // In a sixtieth of a second the speed drops by 2 and the layer moves by half of what is left: 10
  // becomes 8 and 50 becomes 54. Below 10 the glide stops, and so it does on reaching a bound.
  // Outside, a fifth of the excess is taken back: 150 becomes 140.
  const std::pair<ScrollStep, ScrollStep> cases[] = {
      {{50, 10}, {54, 8}},  {{50, 9.9F}, {50, 0}}, {{50, -10.5F}, {45.75F, -8.5F}},
      {{96, 10}, {100, 0}}, {{150, 0}, {140, 0}},  {{-50, 0}, {-40, 0}},
  };
  for (const auto& [before, after] : cases) {
    const ScrollStep step = data.actualScrolling(before.y, 0, 100, {.velocity = before.velocity}, 1.0F / 60);
    EXPECT_FLOAT_EQ(step.y, after.y) << before.y;
    EXPECT_FLOAT_EQ(step.velocity, after.velocity) << before.y;
  }
  // A long frame runs the glide past zero, into the other direction.
  const ScrollStep step = data.actualScrolling(50, 0, 100, {.velocity = 30}, 0.5F);
  // Half a second takes off 60, so 30 becomes -30, and half of that moves the layer from 50 to 35.
  EXPECT_EQ(step.velocity, -30);
  EXPECT_EQ(step.y, 35);
}

}  // namespace

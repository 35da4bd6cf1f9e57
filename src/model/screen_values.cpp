/*
 * Works out scroll positions, number texts and floor numbers for the screens. Scrolling has two
 * modes, drag while a finger is down and glide afterwards, and both return a new position and
 * velocity without storing them. The caller keeps the touch and passes the last velocity back in
 * on the next frame.
 */
#include "model/screen_values.h"

#include <cmath>

#include "model/game_data.h"
#include "model/numbers.h"

namespace {

constexpr float kSlowestGlide = 10;
constexpr double kFramesPerSecond = 60;
constexpr double kGlideLossPerFrame = 2;
constexpr double kPullBackPerFrame = 0.2;

// Takes back a share of the way by which y has passed a bound.
float pullBack(float y, float bound, double share) {
  return static_cast<float>(y - share * (y - bound));
}

// The position is counted from where the touch began, not from the last frame. Past a bound the
// layer follows at half the way: with maxY 100, a y of 140 becomes 120.
ScrollStep drag(float minY, float maxY, const ScrollTouch& touch, float speed) {
  float y = touch.layerStartY - (touch.touchStartY - touch.touchCurY) * speed;
  if (y >= maxY) {
    y = pullBack(y, maxY, 0.5);
  }
  if (y <= minY) {
    y = pullBack(y, minY, 0.5);
  }
  return {y, (touch.touchCurY - touch.touchPrevY) * speed};
}

// At 60 frames a second the loss is 2 a frame, so 30 becomes 28; below 10 the glide ends.
float slowDown(float velocity, float dt) {
  if (std::abs(velocity) < kSlowestGlide) {
    return 0;
  }
  const double loss = kGlideLossPerFrame * kFramesPerSecond * dt;
  return static_cast<float>(velocity > 0 ? velocity - loss : velocity + loss);
}

ScrollStep glide(float y, float minY, float maxY, float velocity, float dt) {
  ScrollStep step{.velocity = slowDown(velocity, dt)};
  step.y = static_cast<float>(y + step.velocity * 0.5);
  // A frame of 1/60 s gives a share of 0.2, so a layer 100 past its bound comes back to 80 past
  // it.
  const double share = dt * kPullBackPerFrame * kFramesPerSecond;
  if (step.y >= maxY) {
    step = {pullBack(step.y, maxY, share), 0};
  }
  if (step.y <= minY) {
    step = {pullBack(step.y, minY, share), 0};
  }
  return step;
}

}  // namespace

ScrollStep GameData::actualScrolling(float y, float minY, float maxY, const ScrollTouch& touch,
                                     float dt) const {
  if (!touch.isDragging) {
    return glide(y, minY, maxY, touch.velocity, dt);
  }
  const bool usesSpeedSetting = curSceneNo == SCENE_MAIN || curSceneNo == SCENE_COMMCENTER;
  return drag(minY, maxY, touch, usesSpeedSetting ? static_cast<float>(scrolSpd) : 1.0F);
}

std::string GameData::getCommaString(std::int64_t number) {
  std::string text = std::to_string(number);
  const std::size_t firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so a comma already inserted never shifts the places still to come:
  // 1234567 becomes 1234,567 and then 1,234,567.
  for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) {
    text.insert(end - 3, 1, ',');
  }
  return text;
}

std::string GameData::getRankNumTH(int rank) {
  constexpr std::array kSuffixes{"th", "st", "nd", "rd"};
  // Leaves 11 to 13 with "th", and the test for rank > 0 keeps the index from going negative.
  const bool goesByLastDigit = rank > 0 && rank <= kRaidRankCount && rank / 10 != 1 && rank % 10 <= 3;
  return std::to_string(rank) + kSuffixes[goesByLastDigit ? rank % 10 : 0];
}

// Not the true centre, which would divide by 2: the layouts were made around this offset.
float GameData::getLayerCenterX(float windowWidth) {
  return static_cast<float>((windowWidth - 480.0) / 1.6);
}

int GameData::getFloorNumberOnScreenPoint(float y) {
  return y < kSurfaceY ? getFloorNumberWithYPos(y) : 0;
}

// In double precision, because the deepest endless floors lie further down than 32 bits count.
int GameData::getFloorNumberWithYPos(float y) {
  const double depth = kSurfaceY - static_cast<double>(std::trunc(y));
  // Floor 1 starts at depth 0: y 161 has depth 127 and gives floor 1, y 160 has depth 128 and
  // gives floor 2.
  return wholePart<int>(std::trunc(depth / kFloorHeight) + 1);
}

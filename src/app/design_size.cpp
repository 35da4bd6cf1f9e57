#include "app/design_size.h"

#include <algorithm>

namespace app {
namespace {

constexpr float kWidth = 480;
constexpr float kHeight = 800;
constexpr float kWidest = 600;

// The order of the single-precision steps differs between the cases, and shows in the last digit.
engine::Size fitAround(float width, float height) {
  if (height < kHeight || width < kWidth) {
    const engine::Size wide{(kHeight / height) * width, kHeight};
    const engine::Size tall{kWidth, height * (kWidth / width)};
    return height < kHeight && wide.width >= kWidth ? wide : tall;
  }
  const engine::Size wide{(width / height) * kHeight, kHeight};
  const engine::Size tall{kWidth, (height / width) * kWidth};
  return wide.width >= kWidth ? wide : tall;
}

}  // namespace

engine::Size chooseDesignSize(engine::PixelSize frame) {
  // Rounding would make some frames of exactly 3:5 a hair too wide, and give them the wide layouts.
  if (frame.width <= 0 || frame.height <= 0 || frame.width * 5 == frame.height * 3) {
    return {kWidth, kHeight};
  }
  const engine::Size size = fitAround(static_cast<float>(frame.width), static_cast<float>(frame.height));
  return {std::min(size.width, kWidest), size.height};
}

}  // namespace app

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/stage.h"
#include "scenes/cutscenes/film_scene.h"

namespace cutscenes {
namespace {

using FloorStream = engine::Stage;

// The lowest point that the strips leave uncovered above `from`.
float coveredUpTo(const std::vector<engine::Sprite*>& strips, float from) {
  std::vector<std::pair<float, float>> spans;
  for (const engine::Sprite* strip : strips) {
    spans.emplace_back(strip->y(), strip->y() + strip->height());
  }
  std::ranges::sort(spans);
  float reach = from;
  for (const auto& [low, high] : spans) {
    if (low <= reach + 0.01F) {
      reach = std::max(reach, high);
    }
  }
  return reach;
}

// Both films run floors past the camera: the opening up through the tower, the credits down the shaft.
// Four strips for a 400-point view once left a gap at the top; none may show in any frame.
TEST_F(FloorStream, LeavesNoGapInAnyFrameEitherWay) {
  struct Case {
    Stream direction;
    float bottom;
    float top;
    float speed;
  };
  for (const Case& each : {Case{Stream::Down, 200, 600, 128 / 0.3F}, Case{Stream::Up, 0, 800, 1280},
                           Case{Stream::Down, 140, 920, 500}}) {
    scene().removeChildren();
    const StreamLook look{"strips.png", {0, 384, 480, 128}, each.bottom, each.top};
    const auto strips = addFloorStream(scene(), look, each.direction, each.speed);
    for (int frame = 0; frame < 6 * 60; ++frame) {
      frames(1);
      ASSERT_GE(coveredUpTo(strips, each.bottom), each.top) << "frame " << frame;
      const bool inView = std::ranges::any_of(strips, [&](auto* strip) { return strip->y() <= each.bottom; });
      ASSERT_TRUE(inView) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace cutscenes

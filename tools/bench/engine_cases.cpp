#include <fmt/core.h>

#include "bench/fixture.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/pictures.h"
#include "engine/sprite.h"

namespace {

using namespace engine;

// The engine on the real platform, with an empty scene and no game.
struct Stage {
  Stage() {
    director.setDesignSize({480, 800});
    director.runWithScene([] { return std::make_unique<Scene>(); });
  }

  [[nodiscard]] Scene& scene() const { return *director.runningScene(); }

  replay::Rig rig;
  Director director{rig.equipment()};
};

// Each sprite moves, turns and fades without end, and all stay in the window.
void sprites(benchmark::State& state) {
  constexpr int kSide = 32;
  Stage stage;
  // The window's size changes nothing that is timed, but filling a large one without a graphics card would
  // empty the processor's caches between frames.
  stage.rig.renderer().resize({24, 40});
  const Frame& picture = stage.director.pictures().add(
      "square", {{kSide, kSide}, std::vector<std::uint8_t>(kSide * kSide * 4, 255)});
  for (int index = 0; index < state.range(0); ++index) {
    const float seconds = 0.5F + static_cast<float>(index % 16) / 10;
    stage.scene()
        .add<Sprite>(picture)
        .at({20 + index * 37 % 400, 20 + index * 53 % 720})
        .run(forever(sequence(moveBy(seconds, {40, 40}), moveBy(seconds, {-40, -40}))))
        .run(forever(rotateBy(seconds, 360)))
        .run(forever(sequence(fadeTo(seconds, 64), fadeIn(seconds))));
  }
  bench::measureFrames(state, stage.rig.renderer(), stage.director, [&stage] { stage.director.step(); });
}
BENCHMARK(sprites)->Arg(1000)->Arg(10000)->Apply(bench::asFrames);

// Building a long list's labels, from texts that were measured before or that are all new.
void labels(benchmark::State& state, bool areNew) {
  constexpr int kLabels = 400;
  Stage stage;
  int serial = 0;
  for ([[maybe_unused]] auto round : state) {
    Node list;
    for (int index = 0; index < kLabels; ++index) {
      list.add<Label>(fmt::format("Drill power +{}%", areNew ? ++serial : index), 14 + index % 8);
    }
  }
}
BENCHMARK_CAPTURE(labels, known, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(labels, new, true)->Unit(benchmark::kMillisecond);

}  // namespace

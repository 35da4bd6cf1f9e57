#include <optional>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "bench/fixture.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "platform/video/window.h"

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
void addMovingSprites(Director& director, Scene& scene, int count) {
  constexpr int kSide = 32;
  const Frame& picture =
      director.pictures().add("square", {{kSide, kSide}, std::vector<std::uint8_t>(kSide * kSide * 4, 255)});
  for (int index = 0; index < count; ++index) {
    const float seconds = 0.5F + static_cast<float>(index % 16) / 10;
    scene.add<Sprite>(picture)
        .at({20 + index * 37 % 400, 20 + index * 53 % 720})
        .run(forever(sequence(moveBy(seconds, {40, 40}), moveBy(seconds, {-40, -40}))))
        .run(forever(rotateBy(seconds, 360)))
        .run(forever(sequence(fadeTo(seconds, 64), fadeIn(seconds))));
  }
}

// The work alone: a target this small keeps the processor's caches warm between frames, which a window
// that a player sees does not (see spritesInAWindow).
void sprites(benchmark::State& state) {
  Stage stage;
  stage.rig.renderer().resize({24, 40});
  addMovingSprites(stage.director, stage.scene(), static_cast<int>(state.range(0)));
  bench::measureFrames(state, stage.rig.renderer(), stage.director, [&stage] { stage.director.step(); });
}
BENCHMARK(sprites)->Arg(1000)->Arg(10000)->Apply(bench::asFrames);

// Hands the draws to a real window's renderer and counts them.
class CountingRenderer : public Renderer {
 public:
  explicit CountingRenderer(Renderer& window) : window_(window) {}

  [[nodiscard]] PixelSize frameSize() const override { return window_.frameSize(); }
  [[nodiscard]] std::unique_ptr<Texture> createTexture(const Image& image) override {
    return window_.createTexture(image);
  }
  void beginFrame() override {
    drawCalls_ = 0;
    window_.beginFrame();
  }
  void clip(const PixelRect& area) override { window_.clip(area); }
  void drawQuads(const Texture& texture, Blend blend, std::span<const Vertex> vertices) override {
    ++drawCalls_;
    window_.drawQuads(texture, blend, vertices);
  }

  [[nodiscard]] int drawCalls() const { return drawCalls_; }

 private:
  Renderer& window_;
  int drawCalls_ = 0;
};

// The same sprites in a real 480 x 800 window, such as a player sees: after each frame's timed update and
// draw calls, untimed, SDL shows the frame in the window. Needs a display; Xvfb will do.
void spritesInAWindow(benchmark::State& state) {
  // A case before this one may have asked for no display, and SDL would keep to that.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  std::optional<platform::Window> window;
  try {
    window.emplace(platform::Window::Options{.title = "ostrel-bench", .size = PixelSize{480, 800}});
  } catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
    return;
  }
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    state.SkipWithError("the window would not be shown");
    return;
  }
  replay::Rig rig;
  CountingRenderer renderer(window->renderer());
  const Platform equipment = rig.equipment();
  Director director{
      {equipment.package, equipment.images, renderer, equipment.typesetter, equipment.audio, equipment.http}};
  director.setDesignSize({480, 800});
  director.runWithScene([] { return std::make_unique<Scene>(); });
  addMovingSprites(director, *director.runningScene(), static_cast<int>(state.range(0)));
  bench::measureFrames(
      state, director, [&director] { director.step(); }, [&renderer] { return renderer.drawCalls(); },
      [&window] { window->renderer().present(); });
}
BENCHMARK(spritesInAWindow)->Arg(1000)->Arg(10000)->Apply(bench::asFrames);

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

/*
 * Measures frames of the game and reports draw calls, allocations and a slow-frame time.
 * measureScreen and measureOpening play a script on a fresh rig and hand measureFrames an update
 * to repeat; one overload merely supplies the offscreen renderer's counter and read-back to the
 * other, which does the measuring. Update and draw are timed, showing the frame is not.
 */
#include "bench/fixture.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/screens.h"
#include "bench/allocations.h"
#include "replay/player.h"

namespace bench {
namespace {

constexpr int kMeasuredFrames = 300;
// Enough for textures to be made, labels to settle and buffers to reach their size. The tower hands its
// preloaded pages to the renderer one a frame, for about fifteen frames after it is built.
constexpr int kWarmUpFrames = 30;

// The library divides by the iterations: 900 draw calls in 300 frames show as 3.
benchmark::Counter perFrame(std::int64_t total) {
  return {static_cast<double>(total), benchmark::Counter::kAvgIterations};
}

// Takes a copy because nth_element reorders it. The rank is rounded down: for 300 values and a
// share of 0.99 it is 296, which leaves three values at or above the result.
double percentile(std::vector<double> values, double share) {
  if (values.empty()) {
    return 0;
  }
  const auto rank = static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + rank, values.end());
  return values[static_cast<std::size_t>(rank)];
}

// DoNotOptimize keeps the compiler from treating the frame read back as unused.
void rasterise(platform::OffscreenRenderer& renderer) {
  benchmark::DoNotOptimize(renderer.readFrame());
}

}  // namespace

void asFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
}

bool play(benchmark::State& state, replay::Rig& rig, std::string_view script) {
  const replay::Outcome outcome = replay::play(rig, script);
  if (outcome.verdict != replay::Verdict::Passed) {
    state.SkipWithError(("line " + std::to_string(outcome.line) + ": " + outcome.message).c_str());
  }
  return outcome.verdict == replay::Verdict::Passed;
}

void measureFrames(benchmark::State& state, platform::OffscreenRenderer& renderer, engine::Director& director,
                   const std::function<void()>& update) {
  measureFrames(
      state, director, update, [&renderer] { return renderer.drawCalls(); },
      [&renderer] { rasterise(renderer); });
}

void measureFrames(benchmark::State& state, engine::Director& director, const std::function<void()>& update,
                   const std::function<int()>& drawCalls, const std::function<void()>& show) {
  // Runs the same three steps as the measured loop, but before it, so neither the clock nor the
  // counters see them.
  for (int frame = 0; frame < kWarmUpFrames; ++frame) {
    update();
    director.draw();
    show();
  }
  std::int64_t drawCallCount = 0;
  std::int64_t allocations = 0;
  std::vector<double> milliseconds;
  // The push_back below runs while the benchmark's clock does, so growing the vector there would
  // add to the timed work.
  milliseconds.reserve(static_cast<std::size_t>(state.max_iterations));
  for ([[maybe_unused]] auto frame : state) {
    const auto began = std::chrono::steady_clock::now();
    const std::int64_t before = allocationCount();
    update();
    director.draw();
    // Taken before the bookkeeping that follows, and covers this thread's requests only.
    allocations += allocationCount() - before;
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    // Must be read before the next frame begins, since a renderer may start its count afresh
    // there.
    drawCallCount += drawCalls();
    state.PauseTiming();
    show();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = perFrame(drawCallCount);
  state.counters["allocations"] = perFrame(allocations);
  // A plain value, unlike the two averages above.
  state.counters["p99_ms"] = percentile(milliseconds, 0.99);
}

void measureScreen(benchmark::State& state, std::string_view script) {
  replay::Rig rig;
  // After a failed script the case is already marked as skipped, so there is nothing to warm up or
  // measure.
  if (play(state, rig, script)) {
    measureFrames(state, rig.renderer(), rig.director(), [&rig] { rig.runFrames(1); });
  }
}

void measureOpening(benchmark::State& state, std::string_view script, ui::Screen screen) {
  replay::Rig rig;
  if (play(state, rig, script)) {
    // Each round replaces the scene anew, so the warm-up has opened the screen 30 times before the
    // first measured opening.
    measureFrames(state, rig.renderer(), rig.director(), [&rig, screen] {
      rig.director().replaceScene([screen] { return app::createScene(screen); });
      rig.runFrames(1);
    });
  }
}

}  // namespace bench

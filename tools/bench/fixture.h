#pragma once

// What the cases share. A real screen is set up by a replay script:
//
//   void garage(benchmark::State& state) {
//     bench::measureScreen(state, "set saved 999\n start Scene_Car\n wait 2");
//   }
//   BENCHMARK(garage)->Apply(bench::asFrames);

#include <functional>
#include <string_view>

#include <benchmark/benchmark.h>

#include "replay/rig.h"

namespace bench {

// A fixed number of iterations, since the untimed rasterising between them takes far longer than they do.
void asFrames(benchmark::internal::Benchmark* benchmark);

// Plays a script. If that fails, so does the case, and the answer is false.
[[nodiscard]] bool play(benchmark::State& state, replay::Rig& rig, std::string_view script);

// Times the update plus handing the draws to SDL, and counts the draw calls and heap allocations of a
// frame. What the graphics card would do is left out.
void measureFrames(benchmark::State& state, platform::OffscreenRenderer& renderer, engine::Director& director,
                   const std::function<void()>& update);
// The same with any renderer, whose draw calls it counts; show carries out the frame's draws, untimed.
void measureFrames(benchmark::State& state, engine::Director& director, const std::function<void()>& update,
                   const std::function<int()>& drawCalls, const std::function<void()>& show);

// The frames of the game as the script leaves it.
void measureScreen(benchmark::State& state, std::string_view script);

// Going to a screen from where the script leaves the game, up to and including its first frame's draws.
void measureOpening(benchmark::State& state, std::string_view script, ui::Screen screen);

}  // namespace bench

#pragma once

#include <string>
#include <string_view>

namespace replay {

class Rig;

// The values are the exit codes of ostrel-replay.
enum class Verdict { Passed = 0, Failed = 1, Unreadable = 2 };

struct Outcome {
  Verdict verdict = Verdict::Passed;
  int line = 0;  // where the script stopped
  std::string message;
};

// Reads the whole script, then plays it up to its first failure. What the package lacks fails the run only
// at its end, so that one run names all of it and still takes its shots.
[[nodiscard]] Outcome play(Rig& rig, std::string_view script);

}  // namespace replay

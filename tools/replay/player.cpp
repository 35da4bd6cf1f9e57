/*
 * Parses a script into steps and runs them on the rig in order. Parsing ends before the first step
 * runs, so an unknown command in the last line leaves the game untouched. Both phases share one
 * line counter, which lets play name the line whichever of them throws.
 */
#include "replay/player.h"

#include <sstream>

#include <fmt/format.h>

#include "replay/command.h"
#include "replay/sight.h"
#include "text/catalogue.h"

namespace replay {
namespace {

// The carriage return is here because getline leaves it at the end of lines that finish with CR
// LF.
constexpr std::string_view kBlanks = " \t\r";

struct Step {
  int line;
  const Command& command;
  Arguments arguments;
};

std::string_view trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // For a blank line the search gives npos, and npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The name must end at a blank or the end of the line: "waiter" does not start with the word
// "wait".
bool startsWithWords(std::string_view line, std::string_view words) {
  return line.starts_with(words) &&
         (line.size() == words.size() || kBlanks.find(line[words.size()]) != std::string_view::npos);
}

// The longest name wins: "wait text" is not "wait".
const Command& commandOf(std::string_view line) {
  const Command* best = nullptr;
  for (const auto commands : {actionCommands(), checkCommands()}) {
    for (const Command& command : commands) {
      if (startsWithWords(line, command.name) &&
          (best == nullptr || command.name.size() > best->name.size())) {
        best = &command;
      }
    }
  }
  if (best == nullptr) {
    throw ScriptError("unknown command: " + std::string(line));
  }
  return *best;
}

Step readStep(std::string_view line, int number) {
  const Command& command = commandOf(line);
  const std::string rest(trimmed(line.substr(command.name.size())));
  // The rest of the line counts as one argument even when it is empty.
  Arguments arguments{command.takesRestOfLine ? std::vector<Word>{{rest}} : splitWords(rest)};
  if (arguments.size() < command.fewestArguments || arguments.size() > command.mostArguments) {
    throw ScriptError(fmt::format("wrong number of arguments for \"{}\"", command.name));
  }
  return {number, command, std::move(arguments)};
}

// Keeps `number` at the line being read, for whoever catches an error.
std::vector<Step> readSteps(std::string_view script, int& number) {
  std::vector<Step> steps;
  std::istringstream lines{std::string(script)};
  for (std::string line; std::getline(lines, line);) {
    // Skipped lines count too, so the number matches the script as written.
    ++number;
    const std::string_view content = trimmed(line);
    if (!content.empty() && !content.starts_with('#')) {
      steps.push_back(readStep(content, number));
    }
  }
  return steps;
}

// The catalogue answers a slot that it lacks with the marker in slot 0.
void noteMissingTexts(Rig& rig) {
  const std::string_view marker = g_TEXT.Get_Text(0);
  // A step may have ended the game, hence the test for a running one before looking at the screen.
  if (rig.isRunning() && !marker.empty() && !boxesOf(rig, marker).empty()) {
    rig.package().reportMissing("a text of " + sceneName(rig));
  }
}

void requireNothingMissing(Rig& rig) {
  if (!rig.package().missing().empty()) {
    throw Failure(
        fmt::format("all else holds, but the package lacks: {}", fmt::join(rig.package().missing(), ", ")));
  }
  if (!rig.package().damaged().empty()) {
    throw Failure(fmt::format("all else holds, but these files of the package are damaged: {}",
                              fmt::join(rig.package().damaged(), ", ")));
  }
}

}  // namespace

Outcome play(Rig& rig, std::string_view script) {
  int line = 0;
  try {
    for (const Step& step : readSteps(script, line)) {
      // After parsing, the counter stands at the script's last line, so it is set back for each
      // step.
      line = step.line;
      step.command.run(rig, step.arguments);
      noteMissingTexts(rig);
    }
    // A failure here carries the line of the last step, as the counter is not moved again.
    requireNothingMissing(rig);
    return {};
  } catch (const ScriptError& error) {
    // Also reached from a running step, for example by an unknown sound name, when earlier steps
    // have already been played.
    return {Verdict::Unreadable, line, error.what()};
  } catch (const std::exception& error) {
    return {Verdict::Failed, line, error.what()};
  }
}

}  // namespace replay

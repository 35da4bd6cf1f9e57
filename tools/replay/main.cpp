/*
 * Runs one script from a file or the standard input and turns its verdict into the exit code. main
 * parses the options, and playFile reads the script, builds the rig and plays it, with complaints
 * going to the standard error.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "replay/player.h"
#include "replay/rig.h"

namespace {

using replay::Verdict;

std::string readScript(const std::string& path) {
  std::ifstream file;
  if (path != "-") {
    file.open(path);
  }
  std::istream& source = path == "-" ? std::cin : file;
  std::ostringstream text;
  // Inserting a buffer that yields no characters sets the fail bit, so this one test catches an
  // empty script as well as a file that did not open.
  if (!(text << source.rdbuf())) {
    throw std::runtime_error("the script is empty or cannot be read");
  }
  return text.str();
}

Verdict playFile(const std::string& path, const std::string& saveFolder) {
  try {
    const std::string script = readScript(path);
    replay::Rig rig(saveFolder);
    const replay::Outcome outcome = replay::play(rig, script);
    if (outcome.verdict != Verdict::Passed) {
      std::cerr << path << ':' << outcome.line << ": " << outcome.message << '\n';
    }
    return outcome.verdict;
  } catch (const std::exception& error) {
    // Reached when reading the script or building the rig fails; play turns its own exceptions
    // into an outcome, which has a line number.
    std::cerr << path << ": " << error.what() << '\n';
    return Verdict::Unreadable;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string script;
  std::string saveFolder;
  CLI::App options("Plays a script against the game, with no display and no real time.");
  options.add_option("script", script, "The script, or - for the standard input")->required();
  options.add_option("--save-dir", saveFolder, "Keep the save in this folder instead of in memory");
  try {
    options.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with exit code 0.
    return options.exit(error) == 0 ? 0 : static_cast<int>(Verdict::Unreadable);
  }
  return static_cast<int>(playFile(script, saveFolder));
}

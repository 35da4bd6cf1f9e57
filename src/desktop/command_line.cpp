#include "desktop/command_line.h"

#include <fstream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <rapidjson/document.h>

#include "desktop/locale.h"
#include "util/environment.h"

namespace desktop {
namespace {

// Never an option of its own: every user of the machine can read a command line.
constexpr const char* kCredentialVariable = "OSTREL_CREDENTIAL";

std::string languageList() {
  return fmt::to_string(fmt::join(kLanguageCodes, " "));
}

// The desktop's convention: the variable when it names an absolute folder, else that folder in the home,
// else none. A relative folder would follow wherever the game was started from, so it counts as none.
std::string xdgFolder(const char* variable, const char* inHome) {
  if (const std::string folder = util::environment(variable); folder.starts_with('/')) {
    return folder + "/ostrel";
  }
  if (const std::string home = util::environment("HOME"); home.starts_with('/')) {
    return home + inHome + "/ostrel";
  }
  return {};
}

std::string defaultSaveFolder() {
  std::string folder = xdgFolder("XDG_DATA_HOME", "/.local/share");
  if (folder.empty()) {
    throw CLI::RequiredError("without a home folder, --save-dir");
  }
  return folder;
}

std::string readFile(const std::string& path) {
  std::ostringstream bytes;
  if (!(bytes << std::ifstream(path, std::ios::binary).rdbuf())) {
    throw CLI::ValidationError(path, "cannot be read, or is empty");
  }
  return bytes.str();
}

std::string readConfiguration(const std::string& path) {
  std::string json = readFile(path);
  rapidjson::Document document;
  if (document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError() || !document.IsObject()) {
    throw CLI::ValidationError(path, "does not hold a JSON object");
  }
  return json;
}

GameLanguage readLanguage(const std::string& code) {
  if (const auto language = languageOf(code)) {
    return *language;
  }
  throw CLI::ValidationError("--lang", code + " is not one of " + languageList());
}

void addPlayerOptions(CLI::App& parser, Options& options) {
  parser.add_option("--save-dir", options.saveFolder, "Where the game is saved [$XDG_DATA_HOME/ostrel]")
      ->type_name("DIR");
  parser
      .add_option_function<std::string>(
          "--lang", [&options](const std::string& code) { options.language = readLanguage(code); },
          "The language of a new game [the locale's]: " + languageList())
      ->type_name("CODE");
  parser.add_flag("--sandbox-store", options.sandboxStore, "Use a test store where every purchase succeeds");
}

void addServerOptions(CLI::App& parser, bridge::Settings& settings) {
  CLI::Option* const server =
      parser.add_option("--server", settings.server, "The configuration and support server [none]");
  server->type_name("URL");
  parser
      .add_option_function<std::string>(
          "--config",
          [&settings](const std::string& path) { settings.localConfiguration = readConfiguration(path); },
          "Notices and events as JSON, in place of the packaged ones")
      ->type_name("FILE")
      ->excludes(server);
  parser
      .add_option_function<std::string>(
          "--credential-file",
          [&settings](const std::string& path) { std::istringstream(readFile(path)) >> settings.credential; },
          std::string("Holds the game's credential at the server [$") + kCredentialVariable + "]")
      ->type_name("FILE");
  parser.add_option("--game-id", settings.gameId, "The game's name at the server")->type_name("ID");
  parser.add_option("--privacy-page", settings.privacyPage, "The privacy policy")->type_name("URL");
}

}  // namespace

std::string cacheFolder() {
  return xdgFolder("XDG_CACHE_HOME", "/.cache");
}

std::variant<Options, ExitCode> readCommandLine(int argc, const char* const* argv) {
  Options options{.language = systemLanguage()};
  options.settings.credential = util::environment(kCredentialVariable);

  CLI::App parser("Zombie Ostrel: drill down a thousand floors of a zombie-ridden lab.", "ostrel");
  parser.set_version_flag("--version", "Zombie Ostrel " OSTREL_VERSION);
  addPlayerOptions(parser, options);
  addServerOptions(parser, options.settings);
  try {
    parser.parse(argc, argv);
    if (options.saveFolder.empty()) {
      options.saveFolder = defaultSaveFolder();
    }
    options.settings.cacheFolder = cacheFolder();
  } catch (const CLI::ParseError& error) {
    return ExitCode{parser.exit(error)};
  }
  return options;
}

}  // namespace desktop

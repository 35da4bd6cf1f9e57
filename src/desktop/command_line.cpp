#include "desktop/command_line.h"

#include <memory>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <rapidjson/document.h>

#include "desktop/locale.h"
#include "engine/platform.h"
#include "util/environment.h"
#include "util/posix_file.h"

namespace desktop {
namespace {

// Never an option of its own: every user of the machine can read a command line.
constexpr const char* kCredentialVariable = "OSTREL_CREDENTIAL";

// The status of a command line that asks for what cannot be done, as is usual.
constexpr int kUsageError = 2;

// A local configuration stands for a server's answer, and so is held to the same bound.
constexpr std::size_t kMostConfigurationBytes = engine::kMostBodyBytes;
// Far beyond any key or token, and small enough that a wrong file costs nothing.
constexpr std::size_t kMostCredentialBytes = 4096;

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

std::string inWords(std::size_t bytes) {
  return bytes % (1U << 20U) == 0 ? fmt::format("{} MiB", bytes >> 20U) : fmt::format("{} bytes", bytes);
}

std::string whyUnread(const util::WholeFile& whole, std::size_t mostBytes) {
  switch (whole.refusal) {
    case util::Refusal::Failed: return "cannot be read: " + std::generic_category().message(whole.error);
    case util::Refusal::NotRegular: return "is not a regular file";
    case util::Refusal::TooLarge: return "holds more than the " + inWords(mostBytes) + " allowed";
    case util::Refusal::Changed: return "changed while it was read";
    default: return "is empty";
  }
}

// A file that the player named, read without waiting on a pipe or filling the memory with a device.
std::string readFile(const std::string& path, std::size_t mostBytes) {
  util::WholeFile whole = util::readRegularFile(path, mostBytes);
  if (!whole.bytes || whole.bytes->empty()) {
    throw CLI::ValidationError(path, whyUnread(whole, mostBytes));
  }
  return std::move(*whole.bytes);
}

std::string readConfiguration(const std::string& path) {
  std::string json = readFile(path, kMostConfigurationBytes);
  rapidjson::Document document;
  if (document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError() || !document.IsObject()) {
    throw CLI::ValidationError(path, "does not hold a JSON object");
  }
  return json;
}

// CLI11 names the options that an option excludes in a column of their own, which pushes its description
// to the next line; said in words after the description, they read as a sentence.
class HelpFormatter : public CLI::Formatter {
 public:
  [[nodiscard]] std::string make_option_opts(const CLI::Option* option) const override {
    std::string opts = CLI::Formatter::make_option_opts(option);
    return opts.substr(0, opts.find(" " + get_label("Excludes") + ":"));
  }

  [[nodiscard]] std::string make_option_desc(const CLI::Option* option) const override {
    std::vector<std::string> others;
    for (const CLI::Option* const other : option->get_excludes()) {
      others.push_back(other->get_name());
    }
    const std::string description = CLI::Formatter::make_option_desc(option);
    return others.empty() ? description
                          : fmt::format("{} (not with {})", description, fmt::join(others, " or "));
  }
};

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
          [&settings](const std::string& path) {
            std::istringstream(readFile(path, kMostCredentialBytes)) >> settings.credential;
          },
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
  parser.formatter(std::make_shared<HelpFormatter>());
  addPlayerOptions(parser, options);
  addServerOptions(parser, options.settings);
  try {
    parser.parse(argc, argv);
    if (options.saveFolder.empty()) {
      options.saveFolder = defaultSaveFolder();
    }
    options.settings.cacheFolder = cacheFolder();
  } catch (const CLI::ParseError& error) {
    return ExitCode{parser.exit(error) == 0 ? 0 : kUsageError};
  }
  return options;
}

}  // namespace desktop

/*
 * Runs readCommandLine on invented words and environment variables, and checks the options or the
 * exit code that come back. The environment belongs to the whole process, so the fixture resets it
 * before each test, and the tests then set variables step by step. Later expectations in a test
 * therefore depend on what the earlier lines set.
 */
#include "desktop/command_line.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace {

using desktop::Options;

class CommandLine : public testing::Test {
 protected:
  // Clears what the user's own session may have set and fixes the home folder, so the expected
  // paths are the same on every machine.
  CommandLine() {
    for (const char* const name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                   "LANG", "OSTREL_CREDENTIAL"}) {
      ::unsetenv(name);
    }
    ::setenv("HOME", "/home/kate", 1);
  }

  static auto read(const std::vector<std::string>& words) {
    // The first word is the program's name, as in main; the options start at the second.
    std::vector<const char*> argv{"ostrel"};
    for (const std::string& word : words) {
      argv.push_back(word.c_str());
    }
    return desktop::readCommandLine(static_cast<int>(argv.size()), argv.data());
  }
  static Options options(const std::vector<std::string>& words = {}) {
    // Throws if the words led to an exit code instead, which fails the test.
    return std::get<Options>(read(words));
  }

  TempFolder folder;
};

TEST_F(CommandLine, TheSaveFolderFollowsTheDesktopsConvention) {
  ::setenv("XDG_DATA_HOME", "relative", 1);
  // A relative folder in the variable is ignored, and the one below the home folder is used.
  EXPECT_EQ(options().saveFolder, "/home/kate/.local/share/ostrel");
  ::setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(options().saveFolder, "/data/ostrel");
  // A folder given as an option is taken as it stands, with no "ostrel" added.
  EXPECT_EQ(options({"--save-dir", "here"}).saveFolder, "here");
}

// A relative home, like a relative variable, would put the save and the cache wherever the game was started.
TEST_F(CommandLine, ARelativeHomeCountsAsNone) {
  for (const char* const home : {"kate", "./kate", ""}) {
    ::setenv("HOME", home, 1);
    EXPECT_EQ(desktop::cacheFolder(), "") << home;
    EXPECT_NE(std::get<desktop::ExitCode>(read({})).value, 0) << home << ": no save folder to fall back on";
    // Only the save folder is indispensable: once it is given, the game starts with an empty cache
    // folder.
    EXPECT_EQ(options({"--save-dir", "/save"}).settings.cacheFolder, "") << home;
  }
  ::setenv("XDG_DATA_HOME", "/data", 1);
  ::setenv("XDG_CACHE_HOME", "/cache", 1);
  // The home folder is still empty from the last round, so absolute variables are enough without
  // it.
  EXPECT_EQ(options().saveFolder, "/data/ostrel");
  EXPECT_EQ(options().settings.cacheFolder, "/cache/ostrel");
}

// Downloaded pictures are no part of the save, wherever that is kept.
TEST_F(CommandLine, TheCacheFollowsTheDesktopsConventionWhateverTheSaveFolder) {
  EXPECT_EQ(desktop::cacheFolder(), "/home/kate/.cache/ostrel");
  EXPECT_EQ(options({"--save-dir", "here"}).settings.cacheFolder, "/home/kate/.cache/ostrel");
  ::setenv("XDG_CACHE_HOME", "relative", 1);
  EXPECT_EQ(options().settings.cacheFolder, "/home/kate/.cache/ostrel");
  ::setenv("XDG_CACHE_HOME", "/cache", 1);
  EXPECT_EQ(desktop::cacheFolder(), "/cache/ostrel");
  EXPECT_EQ(options({"--save-dir", "/cache"}).settings.cacheFolder, "/cache/ostrel");
  ::unsetenv("XDG_CACHE_HOME");
  ::unsetenv("HOME");
  EXPECT_EQ(options({"--save-dir", "here"}).settings.cacheFolder, "");
}

TEST_F(CommandLine, TheLanguageComesFromTheOptionThenTheLocale) {
  EXPECT_EQ(options().language, GameLanguage::English);
  ::setenv("LANG", "pt_BR.UTF-8", 1);
  EXPECT_EQ(options().language, GameLanguage::Portuguese);
  ::setenv("LC_ALL", "kok_IN", 1);
  // LC_ALL outranks LANG, and its unknown language gives English instead of falling back on the
  // Portuguese of LANG. Comparing only the first two letters would have found Korean.
  EXPECT_EQ(options().language, GameLanguage::English) << "Konkani is not Korean";
  ::setenv("LANGUAGE", "sv:zh_HK:de", 1);
  // LANGUAGE is a list in order of preference: sv is passed over, zh_HK is taken, and de is not
  // reached.
  EXPECT_EQ(options().language, GameLanguage::TraditionalChinese);
  EXPECT_EQ(options({"--lang", "zh-CN"}).language, GameLanguage::SimplifiedChinese);
}

TEST_F(CommandLine, TheCredentialComesFromTheEnvironmentOrAFile) {
  // The joined text is empty only if both parts are.
  EXPECT_EQ(options().settings.server + options().settings.credential, "");
  ::setenv("OSTREL_CREDENTIAL", "first", 1);
  EXPECT_EQ(options().settings.credential, "first");
  folder.write("credential", "second\n");
  // The file wins over the variable, which still says "first", and its line end is dropped.
  EXPECT_EQ(options({"--credential-file", folder.file("credential")}).settings.credential, "second");
}

TEST_F(CommandLine, HelpAndMistakesEndTheProgram) {
  folder.write("sound.json", "{}");
  folder.write("broken.json", "{\"daily_on\": tru");
  // Shows that a sound file is accepted, so the failures below come from the files and not from
  // the option.
  EXPECT_EQ(options({"--config", folder.file("sound.json")}).settings.localConfiguration, "{}");

  // True stands for exit code 0 and false for 2. The last case names a folder where a file is
  // needed.
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{"--help"}, true},
      {{"--version"}, true},
      {{"--fly"}, false},
      {{"--lang", "tlh"}, false},
      {{"--config", folder.file("absent.json")}, false},
      {{"--config", folder.file("broken.json")}, false},
      {{"--config", folder.path()}, false},
  };
  for (const auto& [words, isSuccess] : cases) {
    EXPECT_EQ(std::get<desktop::ExitCode>(read(words)).value, isSuccess ? 0 : 2) << words.back();
  }
}

}  // namespace

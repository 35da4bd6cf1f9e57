/*
 * Pins down which save folders keepApart refuses beside an installed game. The fixture builds a
 * small installation in a temporary folder, and mixes() turns the exception into a yes or no for
 * the tests. A path is refused when it is, holds or lies inside the package folder, or holds the
 * program.
 */
#include "desktop/installation.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

// A game installed with the prefix "home/.local", as the README installs it.
class KeepApart : public testing::Test {
 protected:
  KeepApart() {
    std::filesystem::create_directories(folder.file("home/.local/bin"));
    std::filesystem::create_directories(game.package);
    folder.write("home/.local/bin/ostrel", "");
  }

  [[nodiscard]] bool mixes(const std::string& saveFolder) const {
    try {
      desktop::keepApart(saveFolder, game);
      return false;
    } catch (const std::runtime_error& error) {
      // The message has to name the option, so a runtime_error raised for another reason fails the
      // test although mixes() still answers true.
      EXPECT_THAT(error.what(), HasSubstr("--save-dir"));
      return true;
    }
  }

  // Members are initialised in the order they are declared: prefix needs folder, and game needs
  // prefix.
  TempFolder folder;
  const std::string prefix = folder.file("home/.local");
  const desktop::Installation game{.program = prefix + "/bin/ostrel",
                                   .package = prefix + "/share/games/ostrel"};
};

TEST_F(KeepApart, TheSaveFolderNeitherHoldsTheGamesFilesNorLiesAmongThem) {
  // ostrel2 and ostre only share letters with ostrel, so paths must be compared by whole
  // components, not as text.
  const std::pair<std::string, bool> cases[] = {
      {prefix + "/share/ostrel", false},  // the desktop's usual place, and where earlier installs put both
      {prefix + "/share/games/ostrel2", false},
      {prefix + "/share/games/ostre", false},
      {folder.file("elsewhere/save"), false},
      {prefix + "/share/games/ostrel", true},  // $XDG_DATA_HOME set to PREFIX/share/games
      {prefix + "/share/games/ostrel/", true},
      {prefix + "/share/games/ostrel/pages/save", true},
      {prefix + "/share/games/ostrel/../ostrel", true},
      {prefix + "/share/games", true},
      {prefix, true},  // the game installed into the save folder
      {folder.file("home"), true},
      {prefix + "/bin", true},
      {"/", true},
  };
  for (const auto& [save, isRefused] : cases) {
    EXPECT_EQ(mixes(save), isRefused) << save;
  }
}

TEST_F(KeepApart, LinksCountAsWhatTheyLeadTo) {
  std::filesystem::create_directory_symlink(game.package, folder.file("package_link"));
  EXPECT_TRUE(mixes(folder.file("package_link")));
  // The last part does not exist, yet the link before it must still be followed.
  EXPECT_TRUE(mixes(folder.file("package_link/not_yet_there")));
  std::filesystem::create_directory_symlink(prefix, folder.file("prefix_link"));
  EXPECT_FALSE(mixes(folder.file("prefix_link/share/ostrel")));
  EXPECT_TRUE(mixes(folder.file("prefix_link/share/games/ostrel")));
}

}  // namespace

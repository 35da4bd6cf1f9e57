#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/save/save_file.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

// No X server answers there.
constexpr const char* kDeadDisplay = "DISPLAY=:64999";

// Runs the real program with no display, or with `display` set, expects it to fail, and gives what it said.
std::string complaintOfProgram(const TempFolder& folder, const std::string& program = OSTREL_PROGRAM,
                               const std::string& display = "") {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + display + " '" +
                              program + "' --save-dir " + folder.path() + " 2>" + folder.file("errors");
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), EXIT_FAILURE);
  const std::string said = folder.read("errors");
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "not one line: " << said;
  return said;
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
  const TempFolder folder;
  EXPECT_THAT(complaintOfProgram(folder), HasSubstr("no display"));

  // Where the refusal's message box cannot be shown, the line is all, and the program does not wait.
  const platform::SaveFile inUse(folder.path(), {});
  EXPECT_THAT(complaintOfProgram(folder), HasSubstr("already running"));
  EXPECT_THAT(complaintOfProgram(folder, OSTREL_PROGRAM, kDeadDisplay), HasSubstr("already running"));
}

TEST(Program, SaysInOneLineThatItsPicturesAreMissing) {
  const TempFolder folder;
  std::filesystem::create_directory(folder.file("bin"));
  std::filesystem::copy_file(OSTREL_PROGRAM, folder.file("bin/ostrel"));
  EXPECT_THAT(complaintOfProgram(folder, folder.file("bin/ostrel")),
              HasSubstr("pictures and sounds are not in"));
}

}  // namespace

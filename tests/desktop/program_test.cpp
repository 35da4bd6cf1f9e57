#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/save/save_file.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

// Runs the real program with no display, expects it to fail, and gives what it said.
std::string complaintOfProgram(const TempFolder& folder) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" OSTREL_PROGRAM
                              "' --save-dir " +
                              folder.path() + " 2>" + folder.file("errors");
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), EXIT_FAILURE);
  const std::string said = folder.read("errors");
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "not one line: " << said;
  return said;
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
  const TempFolder folder;
  EXPECT_THAT(complaintOfProgram(folder), HasSubstr("no display"));

  const platform::SaveFile inUse(folder.path(), {});
  EXPECT_THAT(complaintOfProgram(folder), HasSubstr("already running"));
}

}  // namespace

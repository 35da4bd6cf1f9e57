#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// What a run of the real program did, and what it cost.
struct ProgramRun {
  int status = -1;   // the exit status, or -1 when it had to be killed
  std::string said;  // on its standard output and error streams
  double processorSeconds = 0;
  long peakMegabytes = 0;
};

// The environment of the test without a display, so that a program that gets past its command line
// fails at once.
std::vector<std::string> withoutDisplay() {
  std::vector<std::string> kept;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view name =
        std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "SDL_VIDEODRIVER") {
      kept.emplace_back(*variable);
    }
  }
  return kept;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) {
    pointers.push_back(word.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

long residentMegabytes(pid_t process) {
  long pages = 0;
  std::ifstream("/proc/" + std::to_string(process) + "/statm") >> pages >> pages;
  return pages * ::sysconf(_SC_PAGESIZE) >> 20;
}

// Waits for the program to end, or kills it after a minute, a limit that only catches a hang, or at once
// when it holds more than a gigabyte, so that a broken bound cannot take the machine's memory.
int awaitEnd(pid_t program, struct ::rusage& usage) {
  int status = 0;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (::wait4(program, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() > limit || residentMegabytes(program) > 1024) {
      ::kill(program, SIGKILL);
      ::wait4(program, &status, 0, &usage);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProgramRun runProgram(const TempFolder& folder, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), OSTREL_PROGRAM);
  std::vector<std::string> environment = withoutDisplay();
  ::posix_spawn_file_actions_t actions{};
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, 1, folder.file("said").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
  ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t program = 0;
  const int spawned = ::posix_spawn(&program, OSTREL_PROGRAM, &actions, nullptr, pointersTo(arguments).data(),
                                    pointersTo(environment).data());
  ::posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    throw std::runtime_error("cannot start the program");
  }
  struct ::rusage usage {};
  ProgramRun run{.status = awaitEnd(program, usage)};
  run.said = folder.read("said");
  run.processorSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.peakMegabytes = usage.ru_maxrss / 1024;
  return run;
}

// 2, as is usual, for whatever the command line asks that cannot be done; the message says what it was.
TEST(Program, EndsWithStatusTwoOnAMistakeInItsCommandLine) {
  const TempFolder folder;
  folder.write("sound.json", "{}");
  folder.write("broken.json", "{\"daily_on\": tru");
  folder.write("empty", "");
  folder.write("long", std::string(4097, 'k'));
  const std::string save = folder.file("save");
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string said;
  };
  const Case cases[] = {
      {{"--help"}, 0, "packaged ones (not with --server)"},
      {{"--version"}, 0, "Zombie Ostrel"},
      {{"--fly"}, 2, "--fly"},
      {{"--save-dir"}, 2, "--save-dir"},
      {{"--lang", "tlh"}, 2, "tlh is not one of"},
      {{"--config", folder.file("absent.json")}, 2, "absent.json: cannot be read: No such file or directory"},
      {{"--config", folder.file("broken.json")}, 2, "broken.json: does not hold a JSON object"},
      {{"--config", folder.path()}, 2, folder.path() + ": is not a regular file"},
      {{"--config", folder.file("empty")}, 2, "empty: is empty"},
      {{"--config", folder.file("sound.json"), "--server", "http://127.0.0.1:9"}, 2, "excludes"},
      {{"--credential-file", folder.file("long")}, 2, "long: holds more than the 4096 bytes allowed"},
      {{"--config", folder.file("sound.json"), "--save-dir", save}, EXIT_FAILURE, "no display"},
  };
  for (const auto& [arguments, status, said] : cases) {
    const ProgramRun run = runProgram(folder, arguments);
    EXPECT_EQ(run.status, status) << arguments.front() << " said: " << run.said;
    EXPECT_THAT(run.said, HasSubstr(said)) << arguments.front();
  }
}

// A configuration stands for a server's answer, and is held to the same bound: no more than 4 MiB.
TEST(Program, ReadsAConfigurationUpToTheBoundOfAServersAnswer) {
  const TempFolder folder;
  const std::string fill = "{\"notice_En\": \"\"}";
  std::string json(std::size_t{4} << 20U, ' ');
  json.replace(0, fill.size(), fill);
  folder.write("largest.json", json);
  folder.write("larger.json", json + ' ');
  const std::string save = folder.file("save");
  EXPECT_THAT(runProgram(folder, {"--config", folder.file("largest.json"), "--save-dir", save}).said,
              HasSubstr("no display"));
  const ProgramRun larger = runProgram(folder, {"--config", folder.file("larger.json"), "--save-dir", save});
  EXPECT_EQ(larger.status, 2);
  EXPECT_THAT(larger.said, HasSubstr("larger.json: holds more than the 4 MiB allowed"));
}

// A pipe, a device or a huge file named as the configuration ends the start at once with a message: no
// wait for a writer, and no memory or time spent on what could never be a configuration.
TEST(Program, RefusesAPipeADeviceOrAHugeFileAsItsConfigurationAtOnce) {
  const TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
  folder.write("huge.json", "");
  std::filesystem::resize_file(folder.file("huge.json"), std::uintmax_t{2} << 30U);  // sparse: no disk
  const std::pair<std::string, std::string> cases[] = {
      {folder.file("pipe"), "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {folder.file("huge.json"), "holds more than the 4 MiB allowed"},
  };
  for (const auto& [path, said] : cases) {
    const ProgramRun run = runProgram(folder, {"--config", path});
    EXPECT_EQ(run.status, 2) << path << " said: " << run.said;
    EXPECT_THAT(run.said, HasSubstr(path + ": " + said));
    EXPECT_LT(run.processorSeconds, 1.0) << path;
    EXPECT_LT(run.peakMegabytes, 100) << path;
  }
}

}  // namespace

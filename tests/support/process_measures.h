#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// How many entries a folder of the kernel's holds now.
inline int entriesIn(const char* folder) {
  const std::filesystem::directory_iterator entries(folder);
  return static_cast<int>(std::distance(begin(entries), end(entries)));
}

// The files that the process holds open now.
inline int openFiles() {
  return entriesIn("/proc/self/fd");
}

// The threads that the process runs now.
inline int threads() {
  return entriesIn("/proc/self/task");
}

// The most that the process has held since it was last asked, in MiB.
inline int peakMegabytesSinceLastAsked() {
  std::ifstream status("/proc/self/status");
  int kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") {
      status >> kilobytes;
    }
  }
  std::ofstream("/proc/self/clear_refs") << "5";  // starts the peak afresh
  return kilobytes / 1024;
}

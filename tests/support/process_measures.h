#pragma once

#include <fstream>
#include <string>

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

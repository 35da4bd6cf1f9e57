/*
 * Joins the line first, so that a single fwrite() carries it whole and lines of several threads
 * stay apart.
 */
#include "util/log.h"

#include <cstdio>
#include <string>

namespace util {

void logLine(std::string_view message) {
  const std::string line = "ostrel: " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace util

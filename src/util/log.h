#pragma once

#include <string_view>

namespace util {

// Writes one line to the standard error stream, under the program's name. Safe on any thread.
void logLine(std::string_view message);

}  // namespace util

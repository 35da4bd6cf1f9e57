#pragma once

#include <cstdlib>
#include <string>

namespace util {

// The value of an environment variable; empty if it is not set.
[[nodiscard]] inline std::string environment(const char* variable) {
  const char* const value = std::getenv(variable);
  return value == nullptr ? "" : value;
}

}  // namespace util

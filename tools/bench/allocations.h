#pragma once

#include <cstdint>

namespace bench {

// How often this thread has asked operator new for memory.
[[nodiscard]] std::int64_t allocationCount();

}  // namespace bench

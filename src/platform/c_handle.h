#pragma once

#include <memory>

namespace platform {

template <auto Release>
struct ReleaseWith {
  void operator()(auto* handle) const { Release(handle); }
};

// Owns what a C library made, and gives it back through that library's own function.
template <typename T, auto Release>
using CHandle = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace platform

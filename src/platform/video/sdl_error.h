#pragma once

#include <stdexcept>
#include <string>

#include <SDL_error.h>

namespace platform {

// Passes on what SDL made, or throws the complaint with SDL's reason.
template <typename T>
T* orThrow(T* made, const std::string& complaint) {
  if (made == nullptr) {
    throw std::runtime_error(complaint + ": " + SDL_GetError());
  }
  return made;
}

}  // namespace platform

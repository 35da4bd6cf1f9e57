// Preloaded into the real game, this notes on the monotonic clock each frame that is shown and each
// release of a mouse button or key that the game reads, one line each ("frame" or "input" and the
// microseconds), after a line "start" when the game is loaded, in the file that OSTREL_FRAME_LOG names. Each
// call then goes on to SDL as usual.
//
//   OSTREL_FRAME_LOG=frames.log LD_PRELOAD=lib/libostrel_frame_log.so bin/ostrel

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

int logFile() {
  static const int file = [] {
    const char* const path = std::getenv("OSTREL_FRAME_LOG");
    return path == nullptr ? -1 : open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  }();
  return file;
}

// One write a line, so that nothing waits in a buffer when the game is killed.
void note(const char* what) {
  if (logFile() < 0) {
    return;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[64];
  const int length = std::snprintf(line, sizeof line, "%s %lld\n", what,
                                   static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000);
  if (length > 0 && write(logFile(), line, static_cast<std::size_t>(length)) < 0) {
    return;  // a full disk loses lines, never the game
  }
}

template <typename Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// When the game was loaded, before any of its own code runs.
[[gnu::constructor]] void noteStart() {
  note("start");
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto* const present = next<void(SDL_Renderer*)>("SDL_RenderPresent");
  present(renderer);
  note("frame");
}

__attribute__((visibility("default"))) int SDL_PollEvent(SDL_Event* event) {
  static auto* const poll = next<int(SDL_Event*)>("SDL_PollEvent");
  const int result = poll(event);
  if (result != 0 && event != nullptr && (event->type == SDL_MOUSEBUTTONUP || event->type == SDL_KEYUP)) {
    note("input");
  }
  return result;
}

}  // extern "C"

#include "platform/machine.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/loop/frame_pacer.h"
#include "platform/loop/window_events.h"
#include "platform/video/window.h"
#include "util/line_wrap.h"

namespace platform {
namespace {

// The box breaks no line of itself and gives a character about seven pixels: sixty of them stay inside a
// screen 480 pixels wide.
constexpr std::size_t kMessageColumns = 60;
// A longer word, such as a path, keeps its start and its end: whole, it could make the box taller than the
// screen and put its button out of reach.
constexpr std::size_t kMostWordCharacters = 2 * kMessageColumns;
// Lines of about seventeen pixels: so many leave the box and its button well inside a screen 800 pixels
// tall, also for a long path whose spaces leave no word to shorten.
constexpr std::size_t kMessageLines = 24;

// The game's process, on the thread that shows a message box while it does; else 0.
thread_local pid_t t_boxOwner = 0;

// SDL shows a box from a forked copy of the game: that copy dies with the game, so that a game ended by a
// signal leaves no box behind. Other copies, such as the one that opens a link, outlive the game.
void tieBoxToGame() {
  if (t_boxOwner != 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != t_boxOwner) {
      ::_exit(EXIT_FAILURE);  // the game ended before the copy was tied to it
    }
  }
}

// While a box waits, the signals that close the game end it at once, with the signal's status: SDL would
// turn them into a quit event that nobody reads until the box is closed. A signal that the game was
// started to ignore stays ignored.
class SignalsEndTheGame {
 public:
  SignalsEndTheGame() {
    static const int tied = ::pthread_atfork(nullptr, nullptr, tieBoxToGame);
    static_cast<void>(tied);
    for (std::size_t index = 0; index < kSignals.size(); ++index) {
      ::sigaction(kSignals[index], nullptr, &previous_[index]);
      if (!isIgnored(previous_[index])) {
        ::signal(kSignals[index], SIG_DFL);
      }
    }
    t_boxOwner = ::getpid();
  }
  ~SignalsEndTheGame() {
    t_boxOwner = 0;
    for (std::size_t index = 0; index < kSignals.size(); ++index) {
      ::sigaction(kSignals[index], &previous_[index], nullptr);
    }
  }
  SignalsEndTheGame(const SignalsEndTheGame&) = delete;
  SignalsEndTheGame& operator=(const SignalsEndTheGame&) = delete;

 private:
  static constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

  static bool isIgnored(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
  }

  std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace

void Machine::setIcon(const std::string& name) {
  const auto [file, opened] = package_.openPicture(name);
  if (!opened.bytes) {
    package_.reportMissing(name);
  } else if (auto icon = images_.decode(*opened.bytes)) {
    window_.setIcon(std::move(*icon));
  } else {
    package_.reportDamaged(file);
  }
}

bool Machine::run(engine::Application& application) {
  if (!application.launch()) {
    return false;
  }
  engine::Director& director = application.director();
  WindowEvents events(application, window_);
  FramePacer pacer(FramePacer::Clock::now());
  while (!director.hasQuit()) {
    std::this_thread::sleep_until(pacer.nextFrame());
    events.handleWaiting();
    if (events.isInBackground()) {
      events.waitForForeground();
      pacer = FramePacer(FramePacer::Clock::now());
    }
    for (int due = pacer.takeDueFrames(FramePacer::Clock::now()); due > 0 && !director.hasQuit(); --due) {
      application.runFrame();
    }
    showFrame(director);
  }
  return true;
}

void Machine::showFrame(engine::Director& director) {
  if (director.isAnimating() && !director.hasQuit()) {
    director.draw();
    window_.renderer().present();
  }
}

void Machine::requestClose() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

bool openUrl(const std::string& url) {
  return SDL_OpenURL(url.c_str()) == 0;
}

void showMessage(const std::string& title, const std::string& text) {
  // SDL shows its box from a forked copy of the game. Where no display answers, that copy could only
  // fail, and a copy of a program whose other threads were busy in the allocator can hang before it
  // does, leaving the refused start waiting for it: the line in the log is then all the player gets.
  try {
    const Window::VideoSystem video(false);
    const std::string lines = util::firstAndLastLines(
        util::wrapLines(util::shortenLongWords(text, kMostWordCharacters), kMessageColumns), kMessageLines);
    const SignalsEndTheGame signals;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), lines.c_str(), nullptr);
  } catch (const std::runtime_error&) {
    // no display to show it on
  }
}

}  // namespace platform

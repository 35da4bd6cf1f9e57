#pragma once

#include "engine/director.h"

namespace engine {

// What a game is to the loop that runs it. The loop calls launch() once, then runFrame() sixty times
// a second and director().draw() for each picture it shows, until director().hasQuit().
class Application {
 public:
  explicit Application(const Platform& platform) : director_(platform) {}
  virtual ~Application() = default;

  [[nodiscard]] Director& director() { return director_; }

  // Chooses the design size and asks for the first scene.
  virtual bool launch() = 0;
  // Overridden to put work of the game's own around the director's.
  virtual void runFrame() { director_.step(); }
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
  // The player closed the window, or the system asked the program to end.
  virtual void close() { director_.quit(); }

 private:
  Director director_;
};

}  // namespace engine

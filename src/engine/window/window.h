#pragma once

#include <memory>
#include <string>

namespace engine {

class World;

// The resizable portrait window, and the loop that runs a world in it.
class Window {
 public:
  // Throws one plain line when there is no display.
  explicit Window(const std::string& title);
  ~Window();

  // Steps and draws at 60 frames a second until the window is closed, a signal arrives or the game quits.
  // While the window is minimised the world is paused and nothing runs.
  void Run(World& world);

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace engine

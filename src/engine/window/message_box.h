#pragma once

#include <functional>
#include <string>

namespace engine {

// Shows one error on the desktop, for a player who started the game from there and never sees standard error. Waits
// for the player to close it; does nothing where there is no display.
void ShowErrorBox(const std::string& title, const std::string& message);

// Where ShowErrorBox sends its boxes until the returned holder is destroyed, in place of the desktop; for tests.
class ErrorBoxCatcher {
 public:
  using Show = std::function<void(const std::string& title, const std::string& message)>;

  explicit ErrorBoxCatcher(Show show);
  ~ErrorBoxCatcher();
  ErrorBoxCatcher(const ErrorBoxCatcher&) = delete;
  ErrorBoxCatcher& operator=(const ErrorBoxCatcher&) = delete;

 private:
  Show previous;
};

}  // namespace engine

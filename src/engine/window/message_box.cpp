#include "engine/window/message_box.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

// Not a world's: the box tells of a game that could not make one.
ErrorBoxCatcher::Show& Catcher() {
  static ErrorBoxCatcher::Show catcher;
  return catcher;
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
  if (Catcher()) return Catcher()(title, message);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

ErrorBoxCatcher::ErrorBoxCatcher(Show show) : previous(std::exchange(Catcher(), std::move(show))) {}

ErrorBoxCatcher::~ErrorBoxCatcher() { Catcher() = std::move(previous); }

}  // namespace engine

#include "engine/window/message_box.h"

#include <SDL.h>

#include <sstream>
#include <utility>

namespace engine {
namespace {

// Not a world's: the box tells of a game that could not make one.
ErrorBoxCatcher::Show& Catcher() {
  static ErrorBoxCatcher::Show catcher;
  return catcher;
}

// The desktop's box keeps a line whole, however wide, and a small screen cuts it at both ends.
constexpr std::size_t kLongestLine = 72;

// Breaks each line of the message between words.
std::string Wrapped(const std::string& message) {
  std::string text;
  std::istringstream lines(message);
  for (std::string line; std::getline(lines, line);) {
    if (!text.empty()) text += '\n';
    std::size_t lineStart = text.size();
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      const bool full = text.size() - lineStart + 1 + word.size() > kLongestLine;
      if (text.size() > lineStart) text += full ? '\n' : ' ';
      if (full) lineStart = text.size();
      text += word;
    }
  }
  return text;
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
  const std::string lines = Wrapped(message);
  if (Catcher()) return Catcher()(title, lines);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
}

ErrorBoxCatcher::ErrorBoxCatcher(Show show) : previous(std::exchange(Catcher(), std::move(show))) {}

ErrorBoxCatcher::~ErrorBoxCatcher() { Catcher() = std::move(previous); }

}  // namespace engine

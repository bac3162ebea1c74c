#include "engine/window/message_box.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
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

// Ends the box's process group: the box's own process, and those that the desktop's library starts for it.
void EndBoxGroup(int /*signal*/) { kill(0, SIGKILL); }

// In the box's process. It is told of the game's end, which may have come before it asked to be.
[[noreturn]] void RunBox(pid_t game, const std::string& title, const std::string& lines) {
  setpgid(0, 0);
  std::signal(SIGTERM, EndBoxGroup);
  if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != game) EndBoxGroup(SIGTERM);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
  _exit(EXIT_SUCCESS);
}

// The box's process group, ended with the game's wait for it, whichever way that ends.
class BoxProcess {
 public:
  explicit BoxProcess(pid_t box) : box(box) {
    // Here as well as in the box, so that the group is there whichever of the two runs first.
    setpgid(box, box);
  }
  BoxProcess(const BoxProcess&) = delete;
  BoxProcess& operator=(const BoxProcess&) = delete;
  // Reaped only here, so that the group's number is not given to another until it is ended.
  ~BoxProcess() {
    kill(-box, SIGKILL);
    waitpid(box, nullptr, 0);
  }

  // Until the player closes the box.
  void Wait() const {
    siginfo_t ended{};
    while (waitid(P_PID, static_cast<id_t>(box), &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
  }

 private:
  pid_t box;
};

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
  const std::string lines = Wrapped(message);
  if (Catcher()) return Catcher()(title, lines);
  // The desktop's box may live in a process of its own, which would outlive a game that is ended while it waits.
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box == 0) RunBox(game, title, lines);
  if (box < 0) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
    return;
  }
  BoxProcess(box).Wait();
}

ErrorBoxCatcher::ErrorBoxCatcher(Show show) : previous(std::exchange(Catcher(), std::move(show))) {}

ErrorBoxCatcher::~ErrorBoxCatcher() { Catcher() = std::move(previous); }

}  // namespace engine

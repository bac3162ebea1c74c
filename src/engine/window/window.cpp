/*
 * Opens the desktop window and runs a world in it until the world is asked to quit. Each turn of
 * the loop hands the waiting SDL events to Input or to the world, steps the world by the real time
 * since the last turn, draws, and sleeps until the next frame is due. Minimising the window pauses
 * the world; the loop then mostly waits for events, and the time that passes is skipped instead of
 * played. Failing to get a display or a window throws from the constructor.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/draw/raster/world_view.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/window/display.h"
#include "engine/window/window_device.h"
#include "engine/world.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kUsualHeight = 960, kLeastHeight = 384;
constexpr float kMostOfDesktop = 0.9f;
constexpr auto kFramePeriod = std::chrono::duration_cast<SteadyClock::duration>(Duration(kFrameSeconds));
// The longest that a paused loop sleeps before it looks again whether the world should quit.
constexpr int kMinimisedPollMs = 250;

int WidthFor(int height) { return static_cast<int>(height * kScreenWidth / kScreenHeight); }

// SDL turns SIGINT and SIGTERM into its quit event for as long as this lives.
struct Video {
  Video() {
    // Left to itself, SDL would settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // By default SDL holds off the screen saver and asks an X11 compositor to step aside for the
    // window. These two hints turn both off. Like the driver hint, they are set before the video
    // starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without it, the click that brings the window to the front would not reach the game as a
    // press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("there is no display to open the window on");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Picks a height and derives the width from it, so that the window opens in the shape of the
// logical screen. A desktop with 800 usable rows gives a height of 720; if the bounds cannot be
// read, the usual height stands.
SDL_Window* OpenWindow(const std::string& title) {
  int height = kUsualHeight;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < kUsualHeight) {
    height = static_cast<int>(desktop.h * kMostOfDesktop);
  }
  // Hidden until Run shows it, so that no empty window stands there while the device and the view
  // are being made.
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) throw std::runtime_error(fmt::format("cannot open the window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window, WidthFor(kLeastHeight), kLeastHeight);
  return window;
}

// With BRONTEL_FRAME_TIMES set to a file, one line for each frame that reaches the screen: when it was presented, in
// milliseconds of the wall clock since 1970, how long since the one before, and how long its step and its drawing
// took, in milliseconds; then how many samples the sound device has played so far, and in how many of them the limiter
// held the output more than 1 dB down, and more than 3 dB.
class FrameLog {
 public:
  // With the variable unset or empty the file stays closed, and Write returns at once.
  FrameLog() {
    if (const char* file = std::getenv("BRONTEL_FRAME_TIMES"); file && *file) {
      out.open(file, std::ios::trunc);
      if (!out) throw std::runtime_error(fmt::format("cannot write the frame times to {}", file));
    }
  }

  // To be called straight after the frame is presented, since it takes the present moment for that
  // time. Spans come from the steady clock, which does not jump when the wall clock is set. The
  // first frame, and the first after a pause, have 0 as the time since the one before.
  void Write(SteadyClock::time_point began, SteadyClock::time_point stepped) {
    if (!out.is_open()) return;
    const SteadyClock::time_point presented = SteadyClock::now();
    const auto milliseconds = [](auto span) { return std::chrono::duration<double, std::milli>(span).count(); };
    const double since = last ? milliseconds(presented - *last) : 0;
    last = presented;
    const LimiterFigures limiter = Audio::Limiter().value_or(LimiterFigures{});
    // Flushed line by line, so that the frames up to a sudden end are in the file.
    out << fmt::format("{:.1f} {:.2f} {:.2f} {:.2f} {} {} {}\n",
                       milliseconds(std::chrono::system_clock::now().time_since_epoch()), since,
                       milliseconds(stepped - began), milliseconds(presented - stepped), limiter.samples,
                       limiter.pulledDown, limiter.pulledDeep)
        << std::flush;
  }

  // A paused spell is not a long frame.
  void Pause() { last.reset(); }

 private:
  std::ofstream out;
  std::optional<SteadyClock::time_point> last;
};

void PressKey(const SDL_KeyboardEvent& event) {
  // The keypad's Enter is passed on under the name of the main one, so the game has one key to
  // know, and the rule on repeats covers both.
  const SDL_Keycode key = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
  // A held Escape must not close one popup after another.
  if (!event.repeat || (key != SDLK_ESCAPE && key != SDLK_RETURN)) Input::PressKey(SDL_GetKeyName(key));
}

}  // namespace

class Window::Impl {
 public:
  explicit Impl(const std::string& title)
      : window(OpenWindow(title), SDL_DestroyWindow),
        device(WindowDevice::Create(window.get())),
        view(device->Target(), WorldView::kWindowPatience) {}

  void Run(World& world) {
    SDL_ShowWindow(window.get());
    if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), nullptr, &dpi, nullptr) == 0) {
      Display::Current().dpi = static_cast<int>(dpi);
    }
    // Starting one period back gives the first step a frame's worth of time instead of almost
    // none.
    SteadyClock::time_point last = SteadyClock::now() - kFramePeriod, due = last;
    while (!world.IsQuitRequested()) {
      // Given no event to fill, SDL leaves the one that ends the wait in the queue, and the loop
      // below handles it.
      if (world.IsPaused()) SDL_WaitEventTimeout(nullptr, kMinimisedPollMs);
      // Read before the events as well as after. On the turn that ends a pause, the time since the
      // last turn still belongs to the pause and must not be stepped.
      const bool wasPaused = world.IsPaused();
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, world);

      const SteadyClock::time_point now = SteadyClock::now();
      // Moves `last` on in paused turns too, so that no time is counted twice or saved up for the
      // first step afterwards.
      const double seconds = Duration(now - std::exchange(last, now)).count();
      if (wasPaused || world.IsPaused()) {
        world.clock.Skip(seconds);
        frames.Pause();
        continue;
      }
      // Before the step, so that the world's code and the drawing both go by this frame's size
      // after a resize.
      Measure(Display::Current());
      world.Step(seconds);
      const SteadyClock::time_point stepped = SteadyClock::now();
      Draw();
      frames.Write(now, stepped);
      // A late frame is not made up for, and where the display sets the pace there is nothing left to sleep.
      due = std::max(due + kFramePeriod, SteadyClock::now() - kFramePeriod / 2);
      // After an overrun `due` is half a period in the past, so this returns at once and at most
      // that half period is caught up, however long the delay was.
      std::this_thread::sleep_until(due);
    }
    // Hidden first, so that the player does not look at a frozen window while the world shuts
    // down.
    SDL_HideWindow(window.get());
    world.Quit();
  }

 private:
  // The display first takes the size of the whole window in pixels, then that of the viewport
  // within it, so any bars beside the picture are not counted.
  void Measure(Display& display) const {
    SDL_GetWindowSizeInPixels(window.get(), &display.width, &display.height);
    const PixelBox viewport = WorldView::ViewportIn(display.width, display.height);
    display.width = viewport.width;
    display.height = viewport.height;
  }

  void Draw() {
    const PixelBox all = device->BeginFrame(Display::Current().renderScale);
    view.Draw(all.width, all.height);
    device->Present();
  }

  void Handle(const SDL_Event& event, World& world) {
    switch (event.type) {
      case SDL_QUIT:
        return world.RequestQuit();
      case SDL_WINDOWEVENT:
        return Handle(event.window, world);
      case SDL_MOUSEMOTION:
        return Input::MovePointer(ToScreen(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Other buttons are dropped for press and release alike, so the pointer gets no release
        // without its press.
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return (event.button.state == SDL_PRESSED ? Input::PressPointer
                                                  : Input::ReleasePointer)(ToScreen(event.button.x, event.button.y));
      case SDL_MOUSEWHEEL:
        return Input::TurnWheel(event.wheel.preciseY);
      case SDL_KEYDOWN:
        return PressKey(event.key);
      case SDL_TEXTINPUT:
        return Input::TypeText(event.text.text);
      default:
        return;
    }
  }

  void Handle(const SDL_WindowEvent& event, World& world) {
    switch (event.event) {
      case SDL_WINDOWEVENT_EXPOSED:
        return device->Expose();
      case SDL_WINDOWEVENT_MINIMIZED:
        // The release of a button held now may never come to this window, so the press is given up
        // before the pause.
        Input::CancelPointer();
        return world.SetPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        device->Expose();
        return world.SetPaused(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return world.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      default:
        return;
    }
  }

  // Mouse events come in window units, which on a dense display are not pixels, so the viewport is
  // worked out again from the window's size in those units. SDL counts y from the top and the
  // logical screen from the bottom. With a viewport of 540 by 960 at (100, 0), a click at (370,
  // 240) is 0.5 across and 0.75 up. A point beside the viewport gives a position off the screen.
  Vec2 ToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const PixelBox viewport = WorldView::ViewportIn(width, height);
    return Vec2(x - viewport.x, viewport.y + viewport.height - y) / Vec2(viewport.width, viewport.height) * kScreenSize;
  }

  // The order of these members matters. Each is made from those above it and destroyed before
  // them, so the video system is up before the window opens and shuts down only after the view,
  // the device and the window are gone.
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<WindowDevice> device;
  WorldView view;
  FrameLog frames;
};

Window::Window(const std::string& title) : impl(std::make_unique<Impl>(title)) {}

// Defined here, where Impl is complete, because unique_ptr cannot delete an incomplete type.
Window::~Window() = default;

void Window::Run(World& world) { impl->Run(world); }

}  // namespace engine

#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/random_source.h"
#include "engine/time/clock.h"
#include "engine/world_local.h"

namespace engine {

class Scene;
class Scheduler;
class TweenRunner;

struct WorldOptions {
  std::uint64_t seed = 1;
  // Makes the wall clock virtual, beginning at this UTC time.
  std::optional<DateTime> start;
  TimeZone timeZone = SystemTimeZone;
  // The device's locale as the C library names it ("de_DE.UTF-8"), which the numbers shown follow; empty for none.
  std::string locale;
  // Where saves, preferences and the log go. Without one nothing is kept.
  std::filesystem::path dataFolder;
  // Frames run in lockstep with background work, so that the same input always gives the same game.
  bool deterministic = false;
};

// The places in a frame where a service can do its work, in their order.
enum class Phase {
  Input,
  FixedStep,  // Zero or more times, after the components' OnFixedStep.
  Animation,  // After OnFrame, routines, tasks and tweens; before OnLateFrame.
  Late,       // After OnLateFrame.
  Layout,
  End,  // After deferred destruction.
};

// Everything that one run of the game is. A new world becomes the current one, which all free functions act on.
class World {
 public:
  explicit World(WorldOptions options = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current();
  static bool Exists();
  // For running several worlds in turn.
  void MakeCurrent();

  // Runs one frame, all but its drawing.
  void Step(double realSeconds = kFrameSeconds);
  Event<>& On(Phase phase) { return phases.at(static_cast<std::size_t>(phase)); }
  // Runs `work` on the main thread at the start of the next frame. May be called from any thread.
  void Post(std::function<void()> work);

  // Each of these tells the components, then raises its event; a repeat does nothing.
  void SetPaused(bool value);
  void SetFocused(bool value);
  void Quit();
  bool IsPaused() const { return paused; }
  bool HasQuit() const { return quit; }
  // Asks whoever runs the frames to quit after this one.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }

  Scene& GetScene() { return *scene; }
  Scheduler& GetScheduler() { return *scheduler; }
  TweenRunner& GetTweens() { return *tweens; }

  const WorldOptions options;
  Log log;
  Clock clock;
  RandomSource random;
  Event<bool> onPause;
  Event<bool> onFocus;
  Event<> onQuit;

 private:
  friend void* detail::FindLocal(int);
  friend void* detail::StoreLocal(int, std::shared_ptr<void>);
  friend int detail::NewLocalSlot();

  static constexpr int kMaxLocals = 2048;

  void RunPosted();
  void RunFixedSteps();
  void Run(Phase phase);
  void DestroyLocals();

  std::unique_ptr<Scene> scene;
  std::unique_ptr<Scheduler> scheduler;
  std::unique_ptr<TweenRunner> tweens;
  std::array<Event<>, static_cast<std::size_t>(Phase::End) + 1> phases;
  std::array<void*, kMaxLocals> locals{};
  std::vector<std::pair<int, std::shared_ptr<void>>> localsByAge;
  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;
  float fixedTimeOwed = 0;
  bool paused = false;
  bool focused = true;
  bool quit = false;
  bool quitRequested = false;
};

}  // namespace engine

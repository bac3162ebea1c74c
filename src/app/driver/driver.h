#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/driver/screen_report.h"
#include "engine/base/geometry.h"
#include "engine/data/data_tree.h"
#include "engine/world.h"

namespace korvel {

struct DriverOptions {
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
  // Local time is then UTC, so that a script plays the same anywhere. Without it the clock starts now.
  std::optional<engine::DateTime> start;
  std::string backend;
  std::string profile;
  // As the C library names it; without one, numbers are written as in the invariant culture.
  std::string locale;
};

// The real game with no window and no sound, on a virtual clock. Positions are logical pixels from the top left.
// Whatever cannot be done throws. Several drivers may take turns in one process.
class Driver {
 public:
  explicit Driver(const DriverOptions& options);
  ~Driver();

  void Wait(double seconds);
  void Tap(const std::string& controlName);
  void Tap(engine::Vec2 position);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  void Type(const std::string& text);
  void Key(const std::string& name);
  void SetNetwork(bool up);
  // Pauses the app, moves the wall clock on, and resumes.
  void Away(double seconds);
  void Quit();
  bool HasQuit() const { return world->HasQuit(); }

  ScreenReport Screen();
  engine::DataTree State();
  void Shot(const std::filesystem::path& file, int width = 540);

  // Makes it the current world too.
  engine::World& GetWorld();

 private:
  // Does something to the running game, and quits if the game then asks to.
  void Play(const std::function<void()>& action);

  std::unique_ptr<engine::World> world;
};

}  // namespace korvel

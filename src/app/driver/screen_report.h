#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/data/fields.h"

namespace engine {
class World;
}

namespace korvel {

// In logical pixels; x and y are its top left corner, from the top left of the screen.
struct ScreenBox {
  int x = 0, y = 0, width = 0, height = 0;

  FIELDS(ScreenBox, (), x, y, width, height)
};

struct ScreenControl : ScreenBox {
  std::string name;

  FIELDS(ScreenControl, (ScreenBox), name)
};

struct ScreenText : ScreenBox {
  std::string text;
  bool overflows = false;

  FIELDS(ScreenText, (ScreenBox), text, overflows)
};

// What a player sees and can touch right now.
struct ScreenReport {
  static ScreenReport Take();

  std::vector<std::string> views;
  std::vector<ScreenControl> controls;
  std::vector<ScreenText> texts;
  std::vector<std::string> components;

  FIELDS(ScreenReport, (), views, controls, texts, components)
};

// While it lives, each SIGUSR1 that the process gets has the world write its screen report into `file` at the end of
// its next frame, as one line of JSON that replaces the file whole. A script that plays the real window asks it so
// where the game is, which no pixel of the battlefield can tell for sure. One lives at a time.
class ScreenReportOnSignal {
 public:
  ScreenReportOnSignal(engine::World& world, std::filesystem::path file);
  ScreenReportOnSignal(const ScreenReportOnSignal&) = delete;
  ScreenReportOnSignal& operator=(const ScreenReportOnSignal&) = delete;
  ~ScreenReportOnSignal();

 private:
  void WriteIfAsked() const;

  engine::World& world;
  const std::filesystem::path file;
  engine::Handler<> writer;
};

}  // namespace korvel

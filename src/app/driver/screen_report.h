#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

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

}  // namespace korvel

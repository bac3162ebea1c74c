#pragma once

#include <string>

#include "content/properties/stat_value.h"

namespace korvel {

// One stat of the player. Only the value is saved; the rest is filled in from the stat's definition.
struct StatData {
  StatData() = default;
  explicit StatData(StatValue value) : value(value) {}

  StatValue value;
  int id = 0;
  std::string name;
  bool sync = false;

  FIELDS(StatData, (), value)
};

// The same for a stat that is defined as `safe`, which can only be an int.
struct SafeStatData {
  SafeStatData() = default;
  explicit SafeStatData(StatValue value) : value(static_cast<int>(value)) {}

  int value = 0;
  int id = 0;
  std::string name;
  bool sync = false;

  FIELDS(SafeStatData, (), value)
};

}  // namespace korvel

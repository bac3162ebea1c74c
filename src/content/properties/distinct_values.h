#pragma once

#include <cstdint>
#include <string>

#include "engine/data/fields.h"

// Values that tell one of the player's items from others of the same catalogue entry.
namespace korvel {

struct DistinctStat {
  int id = 0;
  int value = 0;
  std::string name;

  FIELDS(DistinctStat, (), id, value)
};

struct DistinctEnum {
  int id = 0;
  std::uint8_t value = 0;
  std::string name;

  FIELDS(DistinctEnum, (), id, value)
};

}  // namespace korvel

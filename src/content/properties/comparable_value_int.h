#pragma once

#include "engine/data/fields.h"

namespace korvel {

enum class CompareFunc { None, LessThan, LessOrEqual, Equal, GreaterOrEqual, Greater, NotEqual };
ENUM_NAMES(CompareFunc, None, LessThan, LessOrEqual, Equal, GreaterOrEqual, Greater, NotEqual)

// A test of the number that a stat or a currency holds.
struct ComparableValueInt {
  bool Compare(int statvalue) const;

  int contentId = -1;
  CompareFunc compareType = CompareFunc::Equal;
  int value = 0;

  FIELDS(ComparableValueInt, (), contentId, compareType, value)
};

}  // namespace korvel

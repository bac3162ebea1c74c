#pragma once

#include "engine/data/fields.h"

namespace korvel {

enum class PeriodType { Second, Day, Week, Month };
ENUM_NAMES(PeriodType, Second, Day, Week, Month)

struct PeriodConfig {
  PeriodType type = PeriodType::Day;
  int duration = 1;

  FIELDS(PeriodConfig, (), type, duration)
};

enum class LimitType { Unlimit, ByAmount };
ENUM_NAMES(LimitType, Unlimit, ByAmount)

struct LimitConfig {
  LimitType type = LimitType::Unlimit;
  int value = -1;

  FIELDS(LimitConfig, (), type, value)
};

// How often a group of offers is drawn anew, and how many it then holds.
struct RefreshConfig {
  bool enabled = false;
  LimitConfig limit;
  PeriodConfig period;

  FIELDS(RefreshConfig, (), enabled, limit, period)
};

}  // namespace korvel

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/ordered_map.h"

namespace korvel::tracking {

// A price. Unlike a double, vendors pass it on as text.
struct Decimal {
  bool operator==(const Decimal&) const = default;

  double amount = 0;
};

using TrackingValue = std::variant<int, std::int64_t, double, Decimal, bool, std::string>;
using TrackingContents = engine::OrderedMap<std::string, TrackingValue>;
using TrackingPairs = std::vector<std::pair<std::string_view, std::optional<TrackingValue>>>;

namespace TrackingHelper {

// Leaves out pairs without a value; a later pair replaces an earlier one of its name, in its place.
TrackingContents ParseParameters(const TrackingPairs& pairs);

// Numbers as short as can be (2.0 is "2"), switches as "True" and "False".
std::string TextOf(const TrackingValue& value);

}  // namespace TrackingHelper
}  // namespace korvel::tracking

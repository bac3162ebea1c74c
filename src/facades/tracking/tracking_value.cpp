/*
 * Turns loose name and value pairs into an ordered parameter map, and single values into text.
 */
#include "facades/tracking/tracking_value.h"

#include "core/text/composite_format.h"

namespace korvel::tracking::TrackingHelper {

TrackingContents ParseParameters(const TrackingPairs& pairs) {
  TrackingContents contents;
  for (const auto& [name, value] : pairs) {
    // An empty value does not erase an earlier one: {"a", 1} followed by {"a", none} keeps a = 1.
    if (value) contents.insert_or_assign(std::string(name), *value);
  }
  return contents;
}

std::string TextOf(const TrackingValue& value) {
  return std::visit(
      []<class T>(const T& held) {
        if constexpr (std::same_as<T, Decimal>) {
          return ToText(held.amount);
        } else {
          return ToText(held);
        }
      },
      value);
}

}  // namespace korvel::tracking::TrackingHelper

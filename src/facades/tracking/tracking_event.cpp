#include "facades/tracking/tracking_event.h"

#include <fmt/format.h>

namespace korvel::tracking {

std::shared_ptr<TrackingEvent> TrackingEvent::Create(std::string_view name, const TrackingPairs& pairs) {
  auto event = std::make_shared<TrackingEvent>(name);
  event->contents = TrackingHelper::ParseParameters(pairs);
  return event;
}

std::shared_ptr<TrackingEvent> TrackingEvent::Create(std::string_view name, int value) {
  auto event = std::make_shared<TrackingEvent>(name);
  event->value = value;
  return event;
}

std::string TrackingEvent::ToString() const {
  std::string text = fmt::format("<{}> ", name);
  for (const auto& [key, content] : contents) text += fmt::format("({},{})|", key, TrackingHelper::TextOf(content));
  return text;
}

}  // namespace korvel::tracking

/*
 * Makes events from pairs, from ready contents or from a single number, and turns an event into
 * text for the log.
 */
#include "facades/tracking/tracking_event.h"

#include <fmt/format.h>

namespace korvel::tracking {

std::shared_ptr<TrackingEvent> TrackingEvent::Create(std::string_view name, const TrackingPairs& pairs) {
  return Create(name, TrackingHelper::ParseParameters(pairs));
}

std::shared_ptr<TrackingEvent> TrackingEvent::Create(std::string_view name, TrackingContents contents) {
  auto event = std::make_shared<TrackingEvent>(name);
  event->contents = std::move(contents);
  return event;
}

// Sets the value field alone. The contents stay empty, so ToString does not show the number.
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

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "facades/tracking/tracking_value.h"

namespace korvel::tracking {

enum class EventType { Normal, Ads };

// One thing that happened, as the vendors get it. They share it, and may keep it.
class TrackingEvent {
 public:
  static std::shared_ptr<TrackingEvent> Create(std::string_view name, const TrackingPairs& pairs = {});
  static std::shared_ptr<TrackingEvent> Create(std::string_view name, int value);
  static std::shared_ptr<TrackingEvent> Create(std::string_view name, TrackingContents contents);

  explicit TrackingEvent(std::string_view name) : name(name) {}
  virtual ~TrackingEvent() = default;

  const std::string& Name() const { return name; }
  virtual EventType Type() const { return EventType::Normal; }
  // "<boot_step> (step,1)|"
  std::string ToString() const;

  std::optional<int> value;
  TrackingContents contents;

 private:
  std::string name;
};

}  // namespace korvel::tracking

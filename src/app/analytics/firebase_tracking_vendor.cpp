/*
 * Turns tracking events into the platform's analytics events and logs them. Until the back end
 * reports that it has started, OnEvent queues what it gets; OnFirebaseInitialized then sends the
 * queue through OnEvent again, in the order of arrival.
 */
#include "app/analytics/firebase_tracking_vendor.h"

#include <utility>

#include "facades/firebase_manager.h"
#include "facades/tracking/tracking_constants.h"
#include "platform/device/analytics.h"

namespace korvel::tracking {
namespace {

using platform::AnalyticsEvent;

AnalyticsEvent::Value ParameterOf(const TrackingValue& value) {
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* wide = std::get_if<std::int64_t>(&value)) return *wide;
  // Widened so that both integer types reach the analytics as 64-bit numbers. Whatever is no
  // number goes as text.
  if (const auto* whole = std::get_if<int>(&value)) return std::int64_t{*whole};
  return TrackingHelper::TextOf(value);
}

AnalyticsEvent Convert(const TrackingEvent& event) {
  AnalyticsEvent converted{event.Name()};
  // An event with a single value sends only that, under kValue; its contents are then left out.
  if (event.value) {
    converted.parameters.emplace_back(TrackingConstants::kValue, ParameterOf(*event.value));
  } else {
    for (const auto& [name, value] : event.contents) converted.parameters.emplace_back(name, ParameterOf(value));
  }
  return converted;
}

}  // namespace

void FirebaseTrackingVendor::Init() {
  FirebaseManager::onInitialized->Add(this, &FirebaseTrackingVendor::OnFirebaseInitialized);
}

void FirebaseTrackingVendor::OnFirebaseInitialized() {
  // Set before the loop, or OnEvent would queue the same events again.
  firebaseInitialized = true;
  for (const auto& event : std::exchange(pendingEvents, {})) OnEvent(event);
}

void FirebaseTrackingVendor::OnEvent(std::shared_ptr<const TrackingEvent> event) {
  if (firebaseInitialized) {
    platform::Analytics::Ins().LogEvent(Convert(*event));
  } else {
    pendingEvents.push_back(std::move(event));
  }
}

}  // namespace korvel::tracking

/*
 * Records analytics calls and settings in plain members that other code can read back. Events go
 * through LogEvent into a journal, while consent, the collection switch and the session timeout
 * are set directly. These settings are only held: LogEvent notes an event whatever they say.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/world_local.h"
#include "platform/device/journal.h"

namespace platform {

enum class ConsentStatus { Granted, Denied };

struct AnalyticsConsent {
  bool operator==(const AnalyticsConsent&) const = default;

  ConsentStatus analyticsStorage = ConsentStatus::Granted;
  ConsentStatus adStorage = ConsentStatus::Granted;
  ConsentStatus adUserData = ConsentStatus::Granted;
  ConsentStatus adPersonalization = ConsentStatus::Granted;
};

struct AnalyticsEvent {
  using Value = std::variant<std::int64_t, double, std::string>;

  std::string name;
  // A list rather than a map, so parameters keep the order they were given in, and a repeated name
  // stays twice.
  std::vector<std::pair<std::string, Value>> parameters;
};

// The cloud's analytics. It keeps what it is told in memory, and sends nothing anywhere.
struct Analytics {
  static constexpr std::string_view kUserPropertyAllowAdPersonalizationSignals = "allow_personalized_ads";

  static Analytics& Ins() { return engine::Local<Analytics>(); }

  void LogEvent(AnalyticsEvent event) { events.Note(std::move(event)); }
  // Setting a name again replaces its earlier value.
  void SetUserProperty(std::string_view name, std::string_view value) { userProperties[std::string(name)] = value; }

  // Empty until consent is first set, which differs from a consent whose statuses are all at their
  // default, Granted.
  std::optional<AnalyticsConsent> consent;
  bool collectionEnabled = false;
  std::chrono::minutes sessionTimeout{0};
  std::map<std::string, std::string> userProperties;
  Journal<AnalyticsEvent> events;
};

}  // namespace platform

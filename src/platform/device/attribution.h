/*
 * Records what the game reports for attribution so that it can be read back: the settings of the
 * last Start, and journals of ad revenues and events, which drop their oldest entry beyond 1000.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/world_local.h"
#include "platform/device/journal.h"

namespace platform {

struct AttributionConfig {
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Info, Error };

  std::string appToken;
  Environment environment = Environment::Production;
  LogLevel logLevel = LogLevel::Error;
  bool sendInBackground = false;
  bool openDeferredDeepLinks = false;
  bool costDataInAttribution = false;
  bool adServices = false;
  bool idfaReading = false;
  bool skAdNetworkAttribution = false;
};

struct AttributedAdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

struct AttributedEvent {
  std::string token;
  double revenue = 0;
  std::string currency;
};

// The attribution service. It keeps what it is told in memory, and sends nothing anywhere.
struct Attribution {
  static Attribution& Ins() { return engine::Local<Attribution>(); }

  // Replaces the whole configuration, fields left at their defaults included, and clears nothing
  // already recorded.
  void Start(AttributionConfig value) { config = std::move(value); }
  void TrackAdRevenue(AttributedAdRevenue revenue) { adRevenues.Note(std::move(revenue)); }
  // Does not look at `config`, so an event tracked before Start is kept too.
  void TrackEvent(AttributedEvent event) { events.Note(std::move(event)); }

  // None until it is started.
  std::optional<AttributionConfig> config;
  std::string pushToken;
  Journal<AttributedAdRevenue> adRevenues;
  Journal<AttributedEvent> events;
};

}  // namespace platform

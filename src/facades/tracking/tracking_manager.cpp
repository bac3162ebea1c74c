/*
 * Routes each event to the vendors that the configuration names. Init makes the vendors once and
 * then starts them; SendEvent tells the onSent listeners first and then OnEvent, which completes
 * the contents and picks the receivers. The vendors list owns the objects, while defaults and
 * customVendors only point to them. Level and mode are kept here for the money events to read.
 */
#include "facades/tracking/tracking_manager.h"

#include <algorithm>
#include <cmath>

#include "content/config/third_party_config.h"
#include "facades/tracking/tracking_constants.h"

namespace korvel::tracking {
namespace {

const WorldLocal<int> level(1);
const WorldLocal<std::string> levelMode("Normal");

std::unique_ptr<TrackingVendor> CreateVendor(const std::string& className) {
  const ClassInfo* info = FindClass(className);
  if (!info || !info->create) {
    LogError("korvel.tracking.{} is null", className);
    LogError("A tracking vendor cannot be made without a class");
    return nullptr;
  }
  std::unique_ptr<Object> object = info->create();
  // Checked before release(), so an object of another class is still owned and gets deleted on
  // return.
  if (!dynamic_cast<TrackingVendor*>(object.get())) return nullptr;
  return std::unique_ptr<TrackingVendor>(static_cast<TrackingVendor*>(object.release()));
}

}  // namespace

void TrackingManager::Init() {
  TrackingManager& self = *Ins();
  // Set before the vendors start, so a second call does nothing and an event sent from a vendor's
  // Init is not dropped.
  if (std::exchange(self.initialized, true)) return;
  self.CreateVendors();
  for (const auto& vendor : self.vendors) vendor->Init();
}

void TrackingManager::CreateVendors() {
  const TrackingConfig& trackingConfig = ThirdPartyConfig::Ins()->trackingConfig;
  debugLog = trackingConfig.debugLog;
  for (const VendorConfig& config : trackingConfig.vendors) {
    std::unique_ptr<TrackingVendor> vendor = config.enabled ? CreateVendor(config.className) : nullptr;
    if (!vendor) continue;
    vendor->id = config.id;
    if (config.asDefault) defaults.push_back(vendor.get());
    vendors.push_back(std::move(vendor));
  }
  for (const EventConfig& config : trackingConfig.customEvents) {
    std::vector<TrackingVendor*> targets;
    for (const auto& vendor : vendors) {
      if (std::ranges::count(config.vendorIds, vendor->id) > 0) targets.push_back(vendor.get());
    }
    // Stored even when empty: an event whose ids match no vendor goes to nobody, not to the
    // defaults.
    customVendors[config.name] = std::move(targets);
  }
}

void TrackingManager::SendEvent(const std::shared_ptr<TrackingEvent>& event) {
  (*onSent)(*event);
  if (const Ref<TrackingManager> self = Ins()) self->OnEvent(event);
}

void TrackingManager::SendEvent(std::string_view eventName, const TrackingPairs& pairs) {
  SendEvent(TrackingEvent::Create(eventName, pairs));
}

void TrackingManager::OnEvent(const std::shared_ptr<TrackingEvent>& event) {
  if (!initialized) return;
  // try_emplace keeps what the event already has, so its own view wins over the default one.
  for (const auto& [name, value] : defaultEventParameters) event->contents.try_emplace(name, value);
  if (debugLog) LogInfo("ONEVENT {}", event->ToString());
  // Replaces any life_time already there. It comes after the log line, which therefore does not
  // show this value.
  event->contents.insert_or_assign(std::string(TrackingConstants::kLifeTime), std::nearbyint(*lifeTime));

  const auto custom = customVendors.find(event->Name());
  // A custom list replaces the defaults and is not added to them. All receivers share one event
  // object.
  for (TrackingVendor* vendor : custom != customVendors.end() ? custom->second : defaults) vendor->OnEvent(event);
}

void TrackingManager::SetDefaultEventParameters(std::string_view key, std::optional<TrackingValue> value) {
  if (!value) throw NullReferenceError("Value can not be null");
  if (const Ref<TrackingManager> self = Ins())
    self->defaultEventParameters.insert_or_assign(std::string(key), *std::move(value));
}

void TrackingManager::OnUserLogin(Text authId) {
  for (TrackingVendor* vendor : Ins()->defaults) vendor->OnUserLogin(authId);
}

void TrackingManager::OnQuit() {
  for (TrackingVendor* vendor : defaults) vendor->OnAppQuit();
}

int TrackingManager::Level() { return *level; }

void TrackingManager::SetLevel(int value) { *level = value; }

const std::string& TrackingManager::LevelMode() { return *levelMode; }

void TrackingManager::SetLevelMode(std::string value) { *levelMode = std::move(value); }

}  // namespace korvel::tracking

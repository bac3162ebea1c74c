/*
 * Sets up numbers and tracking, then leaves behind a chain of one-shot callbacks: the consent
 * answer leads to PostInit, and the Firebase announcement leads to the services that need it. Each
 * callback removes its own subscription before it does its work, so a later announcement does not
 * run that part of the chain again.
 */
#include "app/boot/steps/system_boot.h"

#include "app/services/consent_info_updator.h"
#include "app/services/push_notification.h"
#include "engine/text/number_culture.h"
#include "engine/world.h"
#include "facades/firebase_manager.h"
#include "facades/remote_config/remote_config.h"
#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"

namespace korvel {

void SystemBoot::OnStep() {
  TakeDeviceCulture();
  TrackingManager::Init();
  if (!CustomRequestConsentInfo()) {
    // Subscribed ahead of the request, so that the answer is not missed however soon it comes.
    ConsentInfoUpdator::OnUpdateCompleted->Add(this, &SystemBoot::OnUpdateConsentCompleted);
    ConsentInfoUpdator::Ins()->UpdateConsentInfo();
  }
  Complete();
}

void SystemBoot::TakeDeviceCulture() {
  // The order matters: the Thai fix replaces the whole culture, so the decimal point is set last,
  // on whichever culture is left.
  engine::SetCurrentCulture(engine::CultureOf(engine::World::Current().options.locale));
  FixThaiCalendar();
  FixFloatParse();
}

void SystemBoot::FixThaiCalendar() {
  if (engine::CurrentCulture().name == "th-TH") engine::SetCurrentCulture(engine::CultureOf("en_US"));
}

// Whatever the device, a number's text has a point, as saves, servers and authored files write it: only the grouping
// is the culture's.
void SystemBoot::FixFloatParse() {
  engine::NumberCulture culture = engine::CurrentCulture();
  culture.decimalSeparator = ".";
  engine::SetCurrentCulture(std::move(culture));
}

void SystemBoot::OnUpdateConsentCompleted() {
  ConsentInfoUpdator::OnUpdateCompleted->RemoveAllOf(this);
  PostInit();
}

void SystemBoot::PostInit() {
  // Added before either branch, since the announcement may come at once.
  FirebaseManager::onInitialized->Add(this, &SystemBoot::OnFirebaseInitialized);
  if (alreadyInitFirebase) {
    FirebaseManager::OnInitialized(platform::DependencyStatus::Available);
  } else {
    FirebaseManager::Init();
  }
}

void SystemBoot::OnFirebaseInitialized() {
  FirebaseManager::onInitialized->RemoveAllOf(this);
  RemoteConfig::Init();
  ads::Ads::Init();
  PushNotification::Init();
}

}  // namespace korvel

#include "app/boot/steps/system_boot.h"

#include "app/services/consent_info_updator.h"
#include "app/services/push_notification.h"
#include "facades/firebase_manager.h"
#include "facades/remote_config/remote_config.h"
#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"

namespace korvel {

void SystemBoot::OnStep() {
  TrackingManager::Init();
  if (!CustomRequestConsentInfo()) {
    ConsentInfoUpdator::OnUpdateCompleted->Add(this, &SystemBoot::OnUpdateConsentCompleted);
    ConsentInfoUpdator::Ins()->UpdateConsentInfo();
  }
  Complete();
}

void SystemBoot::OnUpdateConsentCompleted() {
  ConsentInfoUpdator::OnUpdateCompleted->RemoveAllOf(this);
  PostInit();
}

void SystemBoot::PostInit() {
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

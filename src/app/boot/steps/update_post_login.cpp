/*
 * Runs the start-up jobs that read the player's records and completes in the same call; the advert
 * gate may go on afterwards, as a task that waits for Firebase. The click and level handlers are
 * free functions, so they hold no pointer to the step and can outlast it.
 */
#include "app/boot/steps/update_post_login.h"

#include "app/services/game_updator.h"
#include "content/config/global_config.h"
#include "engine/audio/mixer.h"
#include "engine/controls/button.h"
#include "facades/firebase_manager.h"
#include "facades/tracking/tracking_constants.h"
#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"
#include "monetisation/purchases/iap_manager.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

constexpr const char* kLevelStat = "Level";

void ApplySoundSwitches() {
  // Only a switch that is off is acted on; one that is on leaves the mixer's volume as it stands.
  if (!UserData::MusicOn()) Mixer::SetVolume(GlobalConfig::Ins()->musicParam, Mixer::kSilence);
  if (!UserData::SfxOn()) Mixer::SetVolume(GlobalConfig::Ins()->sfxParam, Mixer::kSilence);
}

void OnButtonAction(Button& button) {
  if (button.category != "General") TrackingManager::OnButtonClick(button.category, button.ButtonName());
}

// Adverts start with the back end, which a boot without sign-in has not waited for.
Task<> GateAdvertsByLevel() {
  if (!FirebaseManager::Initialized()) co_await Until(FirebaseManager::Initialized);
  ads::Ads::HandleRemoteConfig();
}

void OnLevelChanged(BaseUserData&) {
  TrackingManager::SetDefaultEventParameters(tracking::TrackingConstants::kLevel, UserData::Stat(kLevelStat).AsInt());
}

}  // namespace

void UpdatePostLogin::OnStep() {
  ApplySoundSwitches();
  // The click event outlives this step, so the check keeps a second run from tracking each click
  // twice.
  if (!Button::OnAnyClick().Contains(&OnButtonAction)) Button::OnAnyClick().Add(&OnButtonAction);
  IAPManager::Ins()->Init();
  GameUpdator::Ins()->CheckForUpdate();
  GateAdvertsByLevel();
  UpdateLevelTrackingParam();
  Complete();
}

void UpdatePostLogin::UpdateLevelTrackingParam() {
  if (UserData::HaveStat(kLevelStat)) UserData::Ins().Subscribe(kLevelStat, &OnLevelChanged, true);
}

}  // namespace korvel

/*
 * Starts the cloud services and keeps the outcome for each world. Init launches the dependency
 * check, whose answer reaches OnInitialized through the main thread's dispatcher. If the services
 * are available, analytics start first, then the waiting handlers run, then messaging starts;
 * otherwise the failure event is raised.
 */
#include "facades/firebase_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "content/config/global_config.h"
#include "core/main_thread_dispatcher.h"
#include "platform/cloud/auth.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "platform/device/messaging.h"

namespace korvel::FirebaseManager {
namespace {

using platform::Analytics;
using platform::ConsentStatus;

constexpr std::chrono::minutes kSessionTimeout{30};

struct State {
  bool initialized = false;
  bool startFailed = false;
  bool isRemoteConfigFetched = false;
  platform::AnalyticsConsent consent;
};

const WorldLocal<State> state;

Task<> CheckDependencies() {
  // Cleared first, so that StartFailed does not report the last attempt while a new one is under
  // way.
  state->startFailed = false;
  try {
    const platform::DependencyStatus status = co_await platform::CloudServices::Ins().CheckDependencies();
    MainThreadDispatcher::Enqueue([status] { OnInitialized(status); });
  } catch (const std::exception& error) {
    state->startFailed = true;
    LogError("Checking the back end's dependencies failed: {}", error.what());
  }
}

void StartAnalytics() {
  Analytics& analytics = Analytics::Ins();
  // Consent goes in before collection is switched on below, so that collecting begins with the
  // user's choice in place.
  analytics.consent = state->consent;
  analytics.SetUserProperty(Analytics::kUserPropertyAllowAdPersonalizationSignals,
                            state->consent.adPersonalization == ConsentStatus::Granted ? "True" : "False");
  analytics.collectionEnabled = true;
  analytics.SetUserProperty("store", kStore);
  analytics.sessionTimeout = kSessionTimeout;
}

void StartMessaging() {
  platform::Messaging& messaging = platform::Messaging::Ins();
  // The handler is added before the subscription and the permission request, so that a token that
  // follows from them is not missed.
  messaging.onTokenReceived.Add([](const std::string& token) { platform::Attribution::Ins().pushToken = token; });
  messaging.Subscribe("generic");
  messaging.RequestPermission();
}

Task<> ReportInstallationToken() {
  co_await platform::CloudServices::Ins().InstallationToken();
  LogInfo("The installation token was received");
}

}  // namespace

bool Initialized() { return state->initialized; }

bool StartFailed() { return state->startFailed; }

bool IsRemoteConfigFetched() { return state->isRemoteConfigFetched; }

// Returns without waiting for the check.
void Init() { CheckDependencies(); }

void OnInitialized(platform::DependencyStatus status) {
  state->initialized = status == platform::DependencyStatus::Available;
  state->startFailed = !state->initialized;
  if (state->startFailed) {
    LogError("Could not resolve all Firebase dependencies: {}", boost::describe::enum_to_string(status, "?"));
    (*onInitializeFailed)();
    return;
  }
  StartAnalytics();
  // One service that fails to start must not keep the others waiting.
  onInitialized->RaiseGuarded("Starting a cloud service");
  StartMessaging();
  if (GlobalConfig::VerboseLog() || GlobalConfig::DebugLog()) ReportInstallationToken();
}

void UpdateConsentStatus(bool analyticStorage, bool adStorage, bool adUserData, bool adPersonalization) {
  const auto statusOf = [](bool granted) { return granted ? ConsentStatus::Granted : ConsentStatus::Denied; };
  // The four values go in by position, so their order must match the fields of AnalyticsConsent.
  state->consent = {statusOf(analyticStorage), statusOf(adStorage), statusOf(adUserData), statusOf(adPersonalization)};
}

void NotifyRemoteConfigFetchedCompleted(bool fetched) {
  // Set even when the argument is false, which means that the fetch ended without activating new
  // values. It comes before the event, so that handlers already see it.
  state->isRemoteConfigFetched = true;
  (*OnRemoteConfigFetchedCompleted)(fetched);
}

Task<std::string> TokenAsync(bool forceRefresh) { return platform::Auth::IdToken(forceRefresh); }

}  // namespace korvel::FirebaseManager

#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "platform/cloud/cloud_services.h"

// Starts the cloud back end, once per launch, and tells those who wait for it.
namespace korvel::FirebaseManager {

inline constexpr std::string_view kStore = "gplay";

// A handler added after the start is never called: ask Initialized first.
inline const WorldLocal<Event<>> onInitialized;
inline const WorldLocal<Event<>> onInitializeFailed;
// With whether new values were activated.
inline const WorldLocal<Event<bool>> OnRemoteConfigFetchedCompleted;

bool Initialized();
// Then Init may be called again.
bool StartFailed();
bool IsRemoteConfigFetched();

void Init();
void OnInitialized(platform::DependencyStatus status);
// Counts only before the start.
void UpdateConsentStatus(bool analyticStorage, bool adStorage, bool adUserData, bool adPersonalization);
void NotifyRemoteConfigFetchedCompleted(bool fetched);
// The signed-in user's identity token.
Task<std::string> TokenAsync(bool forceRefresh);

}  // namespace korvel::FirebaseManager

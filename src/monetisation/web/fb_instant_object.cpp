/*
 * Passes messages from the web layer on to FBInstantPlugin. Register binds operation names to
 * methods, and a message then runs the method of its name. Advert events are logged and relayed to
 * the matching plugin function, while graph answers are matched by query with a waiting callback.
 * The object itself keeps no state.
 */
#include "monetisation/web/fb_instant_object.h"

#include "monetisation/message_text.h"
#include "monetisation/web/fb_instant_plugin.h"

namespace korvel::fbig {
namespace {

void Note(std::string_view message) { LogInfo("FBInstantObject - {}", message); }

// `raise` is a plain function pointer, so only functions without arguments and without captured
// state can be relayed.
void Relay(std::string_view message, void (*raise)()) {
  Note(message);
  raise();
}

// "q1|data" calls the callback waiting under "q1" with ("data", nullopt), or with (nullopt,
// "data") if the query failed.
void AnswerGraphQuery(const std::string& message, bool failed) {
  const std::vector<std::string> parts = MessageText::Split(message, '|');
  // Without a separator there is no payload to hand over, and the message is dropped.
  if (parts.size() < 2) return;
  // Taken out of the map before it is called, so a second answer to the same query finds nothing,
  // and the callback may register a new one under that key.
  const auto waiting = FBInstantPlugin::graphCallbacks->extract(parts[0]);
  if (!waiting) return;
  failed ? waiting.mapped()(std::nullopt, parts[1]) : waiting.mapped()(parts[1], std::nullopt);
}

}  // namespace

// The texts are the names that messages use. Renaming a method is free, but a changed text no
// longer matches what the web layer sends.
void FBInstantObject::Register() {
  RegisterClass<FBInstantObject>("FBInstantObject")
      .Operation("Initialized", &FBInstantObject::Initialized)
      .Operation("OnBannerShowed", &FBInstantObject::OnBannerShowed)
      .Operation("OnGraphCallbackDone", &FBInstantObject::OnGraphCallbackDone)
      .Operation("OnGraphCallbackError", &FBInstantObject::OnGraphCallbackError)
      .Operation("OnInterstitialAdLoaded", &FBInstantObject::OnInterstitialAdLoaded)
      .Operation("OnInterstitialAdLoadFailed", &FBInstantObject::OnInterstitialAdLoadFailed)
      .Operation("OnInterstitialAdShowSucceeded", &FBInstantObject::OnInterstitialAdShowSucceeded)
      .Operation("OnInterstitialAdShowFailed", &FBInstantObject::OnInterstitialAdShowFailed)
      .Operation("OnRewardedAdLoaded", &FBInstantObject::OnRewardedAdLoaded)
      .Operation("OnRewardedAdLoadFailed", &FBInstantObject::OnRewardedAdLoadFailed)
      .Operation("OnRewardedAdShowSucceeded", &FBInstantObject::OnRewardedAdShowSucceeded)
      .Operation("OnRewardedAdShowFailed", &FBInstantObject::OnRewardedAdShowFailed)
      .Operation("OnRewardInterLoaded", &FBInstantObject::OnRewardInterLoaded)
      .Operation("OnRewardInterLoadFailed", &FBInstantObject::OnRewardInterLoadFailed)
      .Operation("OnRewardInterShowSucceeded", &FBInstantObject::OnRewardInterShowSucceeded)
      .Operation("OnRewardInterShowFailed", &FBInstantObject::OnRewardInterShowFailed);
}

// Only logged; nothing in the plugin is told.
void FBInstantObject::Initialized() { Note("Initialized"); }

void FBInstantObject::OnBannerShowed() { Note("OnBannerShowed"); }

// Unlike the advert events, graph answers are not logged here.
void FBInstantObject::OnGraphCallbackDone(const std::string& result) { AnswerGraphQuery(result, false); }

void FBInstantObject::OnGraphCallbackError(const std::string& error) { AnswerGraphQuery(error, true); }

// Loaded is called Ready on the plugin's side, for all three kinds of advert; the other events
// keep their names.
void FBInstantObject::OnInterstitialAdLoaded() {
  Relay("OnInterstitialAdLoaded", FBInstantPlugin::OnInterstitialAdReady);
}

void FBInstantObject::OnInterstitialAdLoadFailed() {
  Relay("OnInterstitialAdLoadFailed", FBInstantPlugin::OnInterstitialAdLoadFailed);
}

// Showing has its own pair of events, apart from loading, so a loaded advert can still end in
// OnInterstitialAdShowFailed.
void FBInstantObject::OnInterstitialAdShowSucceeded() {
  Relay("OnInterstitialAdShowSucceeded", FBInstantPlugin::OnInterstitialAdShowSucceeded);
}

void FBInstantObject::OnInterstitialAdShowFailed() {
  Relay("OnInterstitialAdShowFailed", FBInstantPlugin::OnInterstitialAdShowFailed);
}

// Rewarded adverts have their own plugin functions, so their state is not mixed with that of
// interstitials.
void FBInstantObject::OnRewardedAdLoaded() { Relay("OnRewardedAdLoaded", FBInstantPlugin::OnRewardedAdReady); }

void FBInstantObject::OnRewardedAdLoadFailed() {
  Relay("OnRewardedAdLoadFailed", FBInstantPlugin::OnRewardedAdLoadFailed);
}

void FBInstantObject::OnRewardedAdShowSucceeded() {
  Relay("OnRewardedAdShowSucceeded", FBInstantPlugin::OnRewardedAdShowSucceeded);
}

// Carries no reason for the failure, as is the case for all advert events here.
void FBInstantObject::OnRewardedAdShowFailed() {
  Relay("OnRewardedAdShowFailed", FBInstantPlugin::OnRewardedAdShowFailed);
}

// RewardInter is a third kind, relayed apart from both interstitial and rewarded adverts.
void FBInstantObject::OnRewardInterLoaded() { Relay("OnRewardInterLoaded", FBInstantPlugin::OnRewardInterReady); }

void FBInstantObject::OnRewardInterLoadFailed() {
  Relay("OnRewardInterLoadFailed", FBInstantPlugin::OnRewardInterLoadFailed);
}

void FBInstantObject::OnRewardInterShowSucceeded() {
  Relay("OnRewardInterShowSucceeded", FBInstantPlugin::OnRewardInterShowSucceeded);
}

// A new event needs a method like this one and an entry in Register; without the entry no message
// reaches it.
void FBInstantObject::OnRewardInterShowFailed() {
  Relay("OnRewardInterShowFailed", FBInstantPlugin::OnRewardInterShowFailed);
}

}  // namespace korvel::fbig

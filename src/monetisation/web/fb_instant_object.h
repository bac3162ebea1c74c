/*
 * Declares the operations the web layer can call: two notices, two graph answers, and four events
 * for each of three kinds of advert.
 */
#pragma once

#include <string>

#include "core/prelude.h"

namespace korvel::fbig {

// Receives the web layer's messages, which name its node and an operation.
class FBInstantObject : public Component {
 public:
  static void Register();

  void Initialized();
  void OnBannerShowed();
  // "query|payload"
  void OnGraphCallbackDone(const std::string& result);
  // The same form, with the error as payload.
  void OnGraphCallbackError(const std::string& error);

  // The advert events take no argument; the name alone says what happened.
  void OnInterstitialAdLoaded();
  void OnInterstitialAdLoadFailed();
  void OnInterstitialAdShowSucceeded();
  void OnInterstitialAdShowFailed();
  void OnRewardedAdLoaded();
  void OnRewardedAdLoadFailed();
  void OnRewardedAdShowSucceeded();
  void OnRewardedAdShowFailed();
  void OnRewardInterLoaded();
  void OnRewardInterLoadFailed();
  void OnRewardInterShowSucceeded();
  void OnRewardInterShowFailed();

  FIELDS(FBInstantObject, (Component))
};

}  // namespace korvel::fbig

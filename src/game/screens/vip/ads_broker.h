#pragma once

#include "core/prelude.h"

namespace brontel {

enum class AdsState { Boot, NoAds, Ads };
ENUM_NAMES(AdsState, Boot, NoAds, Ads)

// Publishes whether the player sees adverts.
struct AdsBroker {
  static AdsState GetAdsState() { return *state; }
  static void SetAdsState(AdsState value) { *state = value; }

  // With whether adverts now show.
  static inline WorldLocal<Event<bool>> OnAdsChanged;

 private:
  static inline WorldLocal<AdsState> state;
};

}  // namespace brontel

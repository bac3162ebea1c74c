/*
 * Lists the advert formats, the networks that serve them and the sizes of native adverts, each in
 * a single byte. Each enum has a name table below it that has to list the same members.
 */
#pragma once

#include <cstdint>

#include "engine/data/fields.h"

namespace korvel::ads {

// The names serve as observer scopes and in the log.
enum class AdsType : std::uint8_t { BANNER, INTERSTITIAL, REWARDED, NATIVE, RWD_INTER, APP_OPEN };
ENUM_NAMES(AdsType, BANNER, INTERSTITIAL, REWARDED, NATIVE, RWD_INTER, APP_OPEN)

enum class AdsNetworkID : std::uint8_t {
  APPLOVIN,
  VIDEO_NETWORK,
  IRONSRC,
  ADMOB,
  FB_INSTANT,
  AMAZON,
  JOLIBOX,
  ADSBYGOOGLE
};
ENUM_NAMES(AdsNetworkID, APPLOVIN, VIDEO_NETWORK, IRONSRC, ADMOB, FB_INSTANT, AMAZON, JOLIBOX, ADSBYGOOGLE)

enum class NativeAdsType : std::uint8_t { SMALL, MEDIUM };
ENUM_NAMES(NativeAdsType, SMALL, MEDIUM)

}  // namespace korvel::ads

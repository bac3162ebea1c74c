/*
 * Keeps a slot hidden for 0.2 real seconds and only then reads the Vip stat, so a change during
 * the wait counts.
 */
#include "game/screens/vip/native_ads_slot.h"

#include "game/model/user_property.h"

namespace brontel {

Routine RevealNativeAdsSlot(const Component&, Ref<Node> slot) {
  constexpr double kDelay = 0.2;
  slot->SetActive(false);
  co_await RealSeconds(kDelay);
  slot->SetActive(UserProperty::Vip().AsInt() == 0);
}

}  // namespace brontel

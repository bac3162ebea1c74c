#include "game/screens/vip/native_ads_slot.h"

#include "engine/tween/tweens.h"
#include "game/model/user_property.h"

namespace brontel {

void RevealNativeAdsSlot(Node& slot) {
  constexpr float kDelay = 0.2f;
  tween::After(&slot, kDelay, [&slot] { slot.SetActive(UserProperty::Vip().AsInt() == 0); }).InRealTime();
}

}  // namespace brontel

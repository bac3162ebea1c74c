/*
 * Sets the node's visibility from the Vip stat as it stands at the call.
 */
#include "game/screens/match/native_ad_slot.h"

#include "game/model/user_property.h"

namespace brontel {

void OpenNativeAdSlot(Node& slot) { slot.SetActive(UserProperty::Vip().AsInt() == 0); }

}  // namespace brontel

/*
 * Subscribes once and then switches its own node by the stat; it has no OnDisabled that would end
 * this.
 */
#include "monetisation/purchases/widgets/ui_owned_cover.h"

#include "economy/common/scopes.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

void UIOwnedCover::OnFirstFrame() { UserData::Ins().Subscribe(IdScope(statId), {this, &UIOwnedCover::Refresh}, true); }

void UIOwnedCover::Refresh() { GetNode().SetActive(UserData::Stat(statId).AsInt() != 0); }

}  // namespace korvel

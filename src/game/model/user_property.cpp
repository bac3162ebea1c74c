/*
 * Forwards the icon to the user's record, and lets that record announce a changed time.
 */
#include "game/model/user_property.h"

namespace brontel::UserProperty {
namespace {

Task<> AnnounceAfter(Task<> update, int deadlineId) {
  // Listeners must find the new time, so they are told only once the update has finished.
  co_await update;
  UserData::Ins().Notify({std::to_string(deadlineId)});
  UserData::Ins().dirty = true;
}

}  // namespace

Sprite Icon() { return UserData::Attr(kIcon).AsSprite(); }

void SetIcon(const Sprite& icon) { UserData::SetAttr(kIcon, icon); }

Task<> AddTimeBySecond(SynchronizableTime& time, int seconds) {
  return AnnounceAfter(time.AddTimeBySecond(UserId(), seconds), time.Id());
}

}  // namespace brontel::UserProperty

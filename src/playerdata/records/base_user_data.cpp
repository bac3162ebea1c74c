/*
 * Gives each record its saving and its observers: saves pass to LocalData, while notifications and
 * subscriptions pass to the record's provider.
 */
#include "playerdata/records/base_user_data.h"

#include "playerdata/records/local_data.h"

namespace korvel {

void BaseUserData::Save() {
  // Set before the attempt, because LocalData::Save updates it only after the store accepts the
  // write. A failure thus leaves the record dirty for the next round, while a record that is not
  // saved locally is not retried.
  dirty = saveLocally;
  // A full disk must not cut short the grant or the screen that asked for the save.
  Guarded(ClassOf(*this).name, [this] { LocalData::Save(*this); });
}

void BaseUserData::Notify(const Scopes& scopes) { provider.Notify(*this, scopes); }

void BaseUserData::SaveAndNotify(const Scopes& scopes) {
  Save();
  Notify(scopes);
}

void BaseUserData::DirtyAndNotify(const Scopes& scopes) {
  dirty = true;
  Notify(scopes);
}

void BaseUserData::Subscribe(IObserver* observer, const Scopes& scopes) { Subscribe(observer, false, scopes); }

void BaseUserData::Subscribe(IObserver* observer, bool first, const Scopes& scopes) {
  provider.Subscribe(observer, first, scopes);
  observer->OnNotify(*this, scopes);
}

void BaseUserData::Subscribe(const std::string& scope, const ScopeHandler& handler, bool notify) {
  provider.Subcribe(scope, handler);
  // The handler is called directly, so other subscribers of the scope hear nothing.
  if (notify) handler(*this);
}

void BaseUserData::Unsubscribe(const std::string& scope, const ScopeHandler& handler) {
  provider.Unsubscribe(scope, handler);
}

void BaseUserData::Unsubscribe(IObserver* observer) { provider.Unsubscribe(observer); }

}  // namespace korvel

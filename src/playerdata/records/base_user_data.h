#pragma once

#include <string>

#include "core/observer_provider.h"

namespace korvel {

// A piece of the player's state that LocalData keeps. A record class lists its saved fields in FIELDS, is entered
// in its folder's class table, and offers `static X& Ins() { return LocalData::Get<X>(); }`.
class BaseUserData : public Object, public IObservable {
 public:
  using ScopeHandler = Handler<BaseUserData&>;

  BaseUserData() = default;
  BaseUserData(const BaseUserData&) = delete;
  BaseUserData& operator=(const BaseUserData&) = delete;

  // Only for a fresh record, before OnLoad.
  virtual void OnInit() { dirty = true; }
  // Once a run. Ins() already gives this record.
  virtual void OnLoad() {}
  // These two run before the save, so that running state can be folded into the saved fields.
  virtual void OnPause() {}
  virtual void OnQuit() {}
  virtual void OnWillDeleted() { OnDelete(); }

  // Writes now. If the store fails, that is reported and the record stays dirty.
  void Save();
  void Notify(const Scopes& scopes = {});
  void SaveAndNotify(const Scopes& scopes = {});
  void DirtyAndNotify(const Scopes& scopes = {});

  // A new observer is notified at once.
  void Subscribe(IObserver* observer, const Scopes& scopes = {});
  void Subscribe(IObserver* observer, bool first, const Scopes& scopes);
  void Subscribe(const std::string& scope, const ScopeHandler& handler, bool notify);
  void Unsubscribe(const std::string& scope, const ScopeHandler& handler);
  void Unsubscribe(IObserver* observer);

  bool dirty = false;
  bool saveLocally = true;
  bool preventDelete = false;
  Event<> OnDelete;

 private:
  ObserverProvider<BaseUserData> provider;

  FIELDS(BaseUserData, ())
};

}  // namespace korvel

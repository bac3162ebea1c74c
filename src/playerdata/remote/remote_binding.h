#pragma once

#include <memory>

#include "playerdata/remote/remote_data_updater.h"

namespace korvel::remotedata {

// What a record needs to mirror its state in the document of class T.
template <class T>
class RemoteBinding {
 public:
  virtual ~RemoteBinding() = default;

  // Null while the record is unbound; throws when it is bound but the document is not loaded yet.
  T* RemoteData() const { return handler ? &handler->RemoteData() : nullptr; }
  // Null in both of those cases: the one for handlers that queue changes.
  T* LoadedRemoteData() const { return handler ? RemoteDataManager::Find<T>() : nullptr; }

  // The document was read: the record takes its state from it.
  virtual void OnRemoteDataSync(T& document) = 0;
  // The document is new: the record writes its state into it, and queues that.
  virtual void OnRemoteDataCreated(T& document) = 0;

 protected:
  // Binding again changes nothing, so a failed start-up can be repeated.
  void Bind() {
    if (handler) return RemoteDataManager::RegisterUpdater<T>(*handler);
    handler = std::make_unique<RemoteDataUpdater<T>>();
    handler->onRemoteDataCreated.Add(this, &RemoteBinding::OnRemoteDataCreated);
    handler->onRemoteDataSync.Add(this, &RemoteBinding::OnRemoteDataSync);
  }

 private:
  std::unique_ptr<RemoteDataUpdater<T>> handler;
};

}  // namespace korvel::remotedata

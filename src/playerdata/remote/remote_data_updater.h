#pragma once

#include "playerdata/remote/remote_data_manager.h"

namespace korvel::remotedata {

// Registers itself for the document of class T, and passes that on to its events.
template <class T>
class RemoteDataUpdater : public BaseRemoteDataUpdater {
 public:
  using RemoteDataEvent = Event<T&>;

  RemoteDataUpdater() { RemoteDataManager::RegisterUpdater<T>(*this); }

  // Throws until the document is loaded.
  T& RemoteData() const { return RemoteDataManager::Get<T>(); }

  void OnSync() override { onRemoteDataSync(RemoteData()); }
  void OnCreated() override { onRemoteDataCreated(RemoteData()); }

  RemoteDataEvent onRemoteDataCreated;
  RemoteDataEvent onRemoteDataSync;
};

}  // namespace korvel::remotedata

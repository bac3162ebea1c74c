#pragma once

#include "playerdata/records/base_user_data.h"
#include "playerdata/remote/remote_binding.h"

namespace korvel::remotedata {

// A record that can be bound to the document of class T.
template <class T>
class RemotableUserData : public BaseUserData, public RemoteBinding<T> {
 public:
  void CreateRemoteUpdater() {
    if (saveLocally) this->Bind();
  }

  FIELDS(RemotableUserData, (BaseUserData))
};

}  // namespace korvel::remotedata

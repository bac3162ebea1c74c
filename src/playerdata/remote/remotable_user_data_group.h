#pragma once

#include "playerdata/records/base_user_data_group.h"
#include "playerdata/remote/remote_binding.h"

namespace korvel::remotedata {

// A grouped record that can be bound to the document of class T.
template <class T, class Data, class DataDetail, class Group, class GroupDetail>
class RemotableUserDataGroup : public BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>, public RemoteBinding<T> {
  using GroupedRecord = BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>;

 public:
  void CreateRemoteUpdater() { this->Bind(); }

  FIELDS(RemotableUserDataGroup, (GroupedRecord))
};

}  // namespace korvel::remotedata

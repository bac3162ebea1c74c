#pragma once

#include "playerdata/records/base_data_group.h"
#include "playerdata/records/base_user_data.h"

namespace korvel {

// A BaseDataGroup that is a record of its own.
template <class Data, class DataDetail, class Group, class GroupDetail>
class BaseUserDataGroup : public BaseUserData, public BaseDataGroup<Data, DataDetail, Group, GroupDetail> {
  using Records = BaseDataGroup<Data, DataDetail, Group, GroupDetail>;

 public:
  void OnLoad() override { Records::OnLoad(); }

  FIELDS(BaseUserDataGroup, (BaseUserData, Records))
};

}  // namespace korvel

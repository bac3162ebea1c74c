/*
 * Answers a record's lookups of definitions by passing them on to the singleton of its catalogue
 * asset. Nothing is kept here, so each call asks the asset anew.
 */
#pragma once

#include "content/base/base_data.h"

namespace korvel {

// Gives a BaseDataGroup its definitions from a grouped catalogue asset.
template <class Base, class Asset, class DataDetail, class GroupDetail>
class CatalogueRecords : public Base {
 protected:
  std::shared_ptr<DataDetail> FindDetail(int detailId) const override { return Asset::Ins()->Find(detailId); }
  SharedList<DataDetail> FindDetailsByGroup(int groupId) const override { return Asset::Ins()->FindByGroup(groupId); }
  std::shared_ptr<GroupDetail> FindGroupDetail(int groupId) const override { return Asset::Ins()->FindGroup(groupId); }
  // Goes through the overload above, so that a detail and its bare groupId lead to the same group.
  std::shared_ptr<GroupDetail> FindGroupDetail(const DataDetail& detail) const override {
    return FindGroupDetail(detail.groupId);
  }
  SharedList<GroupDetail> GroupDetails() const override { return Asset::Ins()->Groups(); }

  FIELDS(CatalogueRecords, (Base))
};

}  // namespace korvel

#pragma once

#include <vector>

#include "content/base/base_data.h"

namespace korvel {

// Gives a BaseDataGroup its definitions from a grouped catalogue asset.
template <class Base, class Asset, class DataDetail, class GroupDetail>
class CatalogueRecords : public Base {
 protected:
  const DataDetail* FindDetail(int detailId) const override { return Asset::Ins()->Find(detailId).get(); }
  std::vector<const DataDetail*> FindDetailsByGroup(int groupId) const override {
    return Pointers(Asset::Ins()->FindByGroup(groupId));
  }
  const GroupDetail* FindGroupDetail(int groupId) const override { return Asset::Ins()->FindGroup(groupId).get(); }
  const GroupDetail* FindGroupDetail(const DataDetail& detail) const override {
    return FindGroupDetail(detail.groupId);
  }
  std::vector<const GroupDetail*> GroupDetails() const override { return Pointers(Asset::Ins()->Groups()); }

 private:
  template <class T>
  static std::vector<const T*> Pointers(const SharedList<T>& records) {
    std::vector<const T*> pointers;
    for (const auto& record : records) pointers.push_back(record.get());
    return pointers;
  }

  FIELDS(CatalogueRecords, (Base))
};

}  // namespace korvel

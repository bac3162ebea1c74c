#pragma once

#include <functional>
#include <memory>

#include "content/base/base_data.h"
#include "core/collections/list_ext.h"
#include "playerdata/records/data_object.h"
#include "playerdata/records/group_object.h"

namespace korvel {

// The player's records (DataObjects) of one grouped catalogue, and of its groups (GroupObjects).
template <class Data, class DataDetail, class Group, class GroupDetail>
class BaseDataGroup {
 public:
  using Bucket = SharedList<Data>;

  virtual ~BaseDataGroup() = default;

  // Drops what has left the catalogue and adds what is new in it.
  void OnLoad() {
    EraseIf(datas, [this](int, const auto& data) { return !data || !FindDetail(data->DetailId()) || !GroupOf(*data); });
    EraseIf(groups, [this](int id, const auto& group) { return !group || !FindGroupDetail(id); });
    groupDataMap.clear();
    for (const auto& [id, data] : datas) groupDataMap[GroupOf(*data)->id].push_back(data);
    for (const auto& groupDetail : GroupDetails()) {
      if (AutoCreateNewGroup(*groupDetail)) FillGroup(*groupDetail);
    }
  }

  std::shared_ptr<Group> GetOrCreateGroup(const GroupDetail& groupDetail) {
    if (!groups.contains(groupDetail.id)) groups.insert_or_assign(groupDetail.id, CreateNewGroup(groupDetail));
    return groups.at(groupDetail.id);
  }

  // These two need the record's group to exist.
  void Add(std::shared_ptr<Data> data) {
    datas.insert_or_assign(data->DetailId(), data);
    FindByGroup(GroupOf(*data)).push_back(data);
  }

  void Remove(std::shared_ptr<Data> data) {
    datas.erase(data->DetailId());
    std::erase(FindByGroup(GroupOf(*data)), data);
  }

  bool Contains(int detailId) const { return datas.contains(detailId); }
  std::shared_ptr<Data> Find(int detailId) const { return Contains(detailId) ? datas.at(detailId) : nullptr; }

  // These two give the group's own list: walk a copy if records may come or go meanwhile.
  Bucket& FindByGroup(const std::shared_ptr<GroupDetail>& groupDetail) {
    if (!groupDetail || !groups.contains(groupDetail->id)) throw NullReferenceError("GroupDetail is null");
    return groupDataMap[groupDetail->id];
  }

  Bucket& FindByGroup(int groupId) {
    if (!groups.contains(groupId)) throw NullReferenceError("Group id does not exists");
    return groupDataMap[groupId];
  }

  Bucket FindByGroup(int groupId, const std::function<bool(const Data&)>& predicate) {
    return ListExt::FindAll(FindByGroup(groupId), [&](const auto& data) { return predicate(*data); });
  }

  SharedList<Group> FindAllGroups() const {
    return ListExt::Map(groups, [](const auto& entry) { return entry.second; });
  }

  std::shared_ptr<Group> FindGroup(int groupId) const {
    return groups.contains(groupId) ? groups.at(groupId) : nullptr;
  }

  void RemoveGroup(int groupId) {
    if (!groups.contains(groupId)) return;
    RemoveByGroup(groupId);
    groups.erase(groupId);
    groupDataMap.erase(groupId);
  }

  // The group's own record stays.
  void RemoveByGroup(int groupId) {
    Bucket& bucket = groupDataMap[groupId];
    for (const auto& data : bucket) datas.erase(data->DetailId());
    bucket.clear();
  }

 protected:
  // What OnLoad may make: a group's record, a definition's record, any missing records of a group.
  virtual bool AutoCreateNewGroup(const GroupDetail&) const { return true; }
  virtual bool CanCreateData(const DataDetail&, const Group&) const { return true; }
  virtual bool ShouldUpdateGroup(const Group&) const { return true; }

  virtual std::shared_ptr<Data> CreateNew(const DataDetail& detail) = 0;
  virtual std::shared_ptr<Group> CreateNewGroup(const GroupDetail& groupDetail) = 0;

  // The catalogue. What it lacks is null.
  virtual std::shared_ptr<DataDetail> FindDetail(int detailId) const = 0;
  virtual SharedList<DataDetail> FindDetailsByGroup(int groupId) const = 0;
  virtual std::shared_ptr<GroupDetail> FindGroupDetail(int groupId) const = 0;
  virtual std::shared_ptr<GroupDetail> FindGroupDetail(const DataDetail& detail) const = 0;
  virtual SharedList<GroupDetail> GroupDetails() const = 0;

  // All three by the ids of definitions.
  OrderedMap<int, std::shared_ptr<Data>> datas;
  OrderedMap<int, std::shared_ptr<Group>> groups;
  OrderedMap<int, Bucket> groupDataMap;

 private:
  std::shared_ptr<GroupDetail> GroupOf(const Data& data) const {
    return data.Detail() ? FindGroupDetail(*data.Detail()) : nullptr;
  }

  void FillGroup(const GroupDetail& groupDetail) {
    const std::shared_ptr<Group> group = GetOrCreateGroup(groupDetail);
    if (!ShouldUpdateGroup(*group)) return;
    for (const auto& detail : FindDetailsByGroup(groupDetail.id)) {
      if (!Contains(detail->id) && CanCreateData(*detail, *group)) Add(CreateNew(*detail));
    }
  }

  static void EraseIf(auto& map, auto isStale) {
    for (auto entry = map.begin(); entry != map.end();) {
      entry = isStale(entry->first, entry->second) ? map.erase(entry) : std::next(entry);
    }
  }

  FIELDS(BaseDataGroup, (), datas, groups)
};

}  // namespace korvel

#pragma once

#include "content/base/base_data.h"

namespace korvel {

// Entries that belong to groups, with one bucket of entries for each group.
template <class Data, class Group>
class BaseGroupData {
 public:
  virtual ~BaseGroupData() = default;

  virtual int GetGroupId(const Data& data) const = 0;

  SharedList<Data> Datas() const { return datas; }
  SharedList<Group> Groups() const { return groups; }
  std::shared_ptr<Data> Find(int id) const { return FirstWithId(datas, id); }
  std::shared_ptr<Group> FindGroup(int groupId) const { return FirstWithId(groups, groupId); }
  // These two leave an empty bucket behind for a group that has none.
  SharedList<Data> FindByGroup(int groupId) { return GetOrCreate(groupId); }
  SharedList<Data>& GetOrCreate(int groupId) { return groupMap[groupId]; }

  void Init() { UpdateGroupMap(); }

  // An entry whose group does not exist ends up in no bucket.
  void UpdateGroupMap() {
    groupMap.clear();
    for (const auto& group : groups) GetOrCreate(group->id);
    for (const auto& data : datas) {
      if (auto* bucket = groupMap.Find(GetGroupId(*data))) bucket->push_back(data);
    }
  }

  void Add(std::shared_ptr<Data> data) {
    GetOrCreate(GetGroupId(*data)).push_back(data);
    datas.push_back(std::move(data));
  }

  void Remove(std::shared_ptr<Data> data) {
    RemoveFirst(datas, data);
    RemoveFirst(GetOrCreate(GetGroupId(*data)), data);
  }

  void AddGroup(std::shared_ptr<Group> group) { groups.push_back(std::move(group)); }

  // Its entries go with it.
  void RemoveGroup(int groupId) {
    for (const auto& data : GetOrCreate(groupId)) std::erase(datas, data);
    RemoveFirst(groups, FindGroup(groupId));
    groupMap.erase(groupId);
  }

  void DoSwap(const std::shared_ptr<Data>& one, const std::shared_ptr<Data>& other) {
    const auto first = std::ranges::find(datas, one);
    const auto second = std::ranges::find(datas, other);
    if (first == datas.end() || second == datas.end()) return;
    std::iter_swap(first, second);
    UpdateGroupMap();
  }

 protected:
  SharedList<Data> datas;
  SharedList<Group> groups;
  OrderedMap<int, SharedList<Data>> groupMap;

  FIELDS(BaseGroupData, (), datas, groups)
};

}  // namespace korvel

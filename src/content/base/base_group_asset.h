/*
 * Adds an index from id to entry to the grouped lists, so that finding an entry does not walk the
 * whole list. The index is derived from the list and is not among the declared fields, so it is
 * rebuilt in full by Init and then kept in step by each add and remove.
 */
#pragma once

#include <map>

#include "content/base/base_group_data.h"
#include "core/singleton_asset.h"

namespace korvel {

// A catalogue of grouped entries, with an index by id.
template <class TAsset, class Data, class Group>
class BaseGroupAsset : public SingletonAsset<TAsset>, public BaseGroupData<Data, Group> {
  using Lists = BaseGroupData<Data, Group>;

 public:
  void Init() override { OnAfterDeserialize(); }

  void OnAfterDeserialize() {
    dataMap.clear();
    for (const auto& data : this->datas) dataMap[data->id] = data;
    this->UpdateGroupMap();
  }

  // Of two entries with one id, the later.
  std::shared_ptr<Data> Find(int id) const {
    const auto found = dataMap.find(id);
    return found == dataMap.end() ? nullptr : found->second;
  }

  void Add(std::shared_ptr<Data> data) {
    dataMap[data->id] = data;
    Lists::Add(std::move(data));
  }

  void Remove(std::shared_ptr<Data> data) {
    dataMap.erase(data->id);
    Lists::Remove(std::move(data));
  }

  void RemoveGroup(int groupId) {
    // The ids must leave the index first, because the call below erases the bucket that lists
    // them.
    for (const auto& data : this->GetOrCreate(groupId)) dataMap.erase(data->id);
    Lists::RemoveGroup(groupId);
  }

 protected:
  std::map<int, std::shared_ptr<Data>> dataMap;

  FIELDS(BaseGroupAsset, (Lists))
};

}  // namespace korvel

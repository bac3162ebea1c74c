#pragma once

#include <functional>
#include <optional>

#include "economy/common/cloud_record.h"
#include "economy/inventory/chest_key.h"
#include "economy/inventory/item.h"

namespace korvel {

struct UnlockConditionDetail;

// The player's items and chest keys. The lookups give an item as a T, and null if there is none or it is no T.
class UserInventory : public CloudRecord {
 public:
  // Leaving these out sets no condition, while empty stats ask for the plain item.
  using OptionalStats = std::optional<DistinctStats>;
  using OptionalEnums = std::optional<DistinctEnums>;

  // A catalogue item, given as itself or by its id. Throws NullReferenceError if there is none.
  struct Entry {
    Entry(int itemDetailId);
    Entry(const std::shared_ptr<ItemDetail>& detail);
    Entry(const ItemDetail& detail) : detail(&detail) {}

    const ItemDetail* detail;
  };

  static UserInventory& Ins() { return LocalData::Get<UserInventory>(); }

  template <class T = Item>
  static std::shared_ptr<T> Find(int itemId) {
    return std::dynamic_pointer_cast<T>(Ins().FindById(itemId));
  }

  // The items of the kind that is named like T; nothing, not an empty list, if the player has no such kind.
  template <class T>
  static std::optional<SharedList<T>> FindAll(const std::function<bool(const T&)>& predicate = {}) {
    const SharedList<Item>* ofKind = Ins().FindAll_Internal(typeid(T));
    if (!ofKind) return std::nullopt;
    SharedList<T> found;
    for (const auto& item : *ofKind) {
      auto typed = std::dynamic_pointer_cast<T>(item);
      if (typed && (!predicate || predicate(*typed))) found.push_back(std::move(typed));
    }
    return found;
  }

  template <class T = Item>
  static std::shared_ptr<T> FindByDetail(int detailId, const OptionalStats& stats, const OptionalEnums& enums = {}) {
    return std::dynamic_pointer_cast<T>(Ins().FindByDetail_Internal(detailId, stats, enums));
  }
  template <class T = Item>
  static std::shared_ptr<T> FindByDetail(int detailId, const DistinctEnums& enums) {
    return FindByDetail<T>(detailId, std::nullopt, enums);
  }

  // A new distinct item.
  template <class T = Item>
  static std::shared_ptr<T> Create(Entry entry, int customId = 0) {
    return std::dynamic_pointer_cast<T>(Ins().CreateDistinct(*entry.detail, customId));
  }

  // Without values, the plain item.
  template <class T = Item>
  static std::shared_ptr<T> FindOrCreate(Entry entry, const OptionalStats& stats = DistinctStats{},
                                         const OptionalEnums& enums = {}) {
    return std::dynamic_pointer_cast<T>(Ins().FindOrCreate_Internal(*entry.detail, stats, enums));
  }
  template <class T = Item>
  static std::shared_ptr<T> FindOrCreate(Entry entry, const DistinctEnums& enums) {
    return FindOrCreate<T>(entry, std::nullopt, enums);
  }

  // Quietly, and on this device only.
  template <class T>
  static void RemoveAll() {
    Ins().RemoveAll_Internal(typeid(T));
  }

  static std::shared_ptr<ChestKey> FindChestKey(int chestId);
  static std::shared_ptr<ChestKey> FindOrCreateChestKey(int chestId);
  SharedList<ChestKey> ChestKeys() const;

  std::shared_ptr<Item> FindById(int itemId) const;
  SharedList<Item> FindAllByDetail_Internal(int detailId, const OptionalStats& stats) const;
  static bool Satify(const Item& item, const DistinctStat& stat);
  static bool Satify(const Item& item, const DistinctEnum& distinct);

  // Unlocks, and gives, the items that were waiting for this condition.
  SharedList<Item> UnlockItems(const std::shared_ptr<UnlockConditionDetail>& unlockCondition);

  void OnLoad() override;
  void OnRemoteDataSync(UserDocument& document) override;
  void OnRemoteDataCreated(UserDocument& document) override;

  // The amounts are the signed changes.
  Event<Item&, int> onItemAdded;
  Event<Item&, int> onItemRemoved;
  Event<Item&> onItemCreated;  // Plain items only.
  Event<Item&> onItemUpdated;
  Event<const SharedList<Item>&> onItemsUnlocked;
  Event<ChestKey&, int> onChestKeyAdded;
  Event<ChestKey&, int> onChestKeyRemoved;
  Event<ChestKey&> onChestKeyUpdated;

 private:
  void InitItems();
  void Store(const std::shared_ptr<Item>& item);
  std::shared_ptr<Item> Create_Internal(const ItemDetail& detail);
  std::shared_ptr<Item> CreateDistinct(const ItemDetail& detail, int customId);
  const SharedList<Item>* FindAll_Internal(const std::type_info& itemClass) const;
  SharedList<Item> DistinctItems(int detailId, const OptionalStats& stats, const OptionalEnums& enums) const;
  std::shared_ptr<Item> FindByDetail_Internal(int detailId, const OptionalStats& stats,
                                              const OptionalEnums& enums) const;
  std::shared_ptr<Item> FindOrCreate_Internal(const ItemDetail& detail, const OptionalStats& stats,
                                              const OptionalEnums& enums);
  void RemoveAll_Internal(const std::type_info& itemClass);

  static std::shared_ptr<remotedata::RemoteItem> Mirror(UserDocument& document, const Item& item);
  static std::shared_ptr<remotedata::RemoteChestKey> Mirror(UserDocument& document, const ChestKey& key);
  void OnItemCreated(const Item& item) const { OnItemUpdated(item); }
  void OnItemUpdated(const Item& item) const;
  void OnChestKeyUpdated(const ChestKey& key) const;

  OrderedMap<int, std::shared_ptr<Item>> items;
  OrderedMap<int, std::shared_ptr<ChestKey>> chestKeys;
  // By the name of their kind, in the order of creation.
  OrderedMap<std::string, SharedList<Item>> definitionItemMap;

  FIELDS(UserInventory, (CloudRecord), items, chestKeys)
};

}  // namespace korvel

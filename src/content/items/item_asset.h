#pragma once

#include <functional>

#include "content/items/item_detail.h"
#include "content/items/random_detail.h"
#include "core/singleton_asset.h"

namespace korvel {

struct UnlockConditionDetail;

// The kinds of item, the items, and the tables that draw them. Lookups give the first match, or null.
class ItemAsset : public SingletonAsset<ItemAsset> {
 public:
  using Predicate = std::function<bool(const ItemDetail&)>;

  // Indexes the items by kind and drops those that have none.
  void Init() override;
  // Refuses random tables that lead back to themselves.
  void OnAfterDeserialize() const;

  std::shared_ptr<ItemDetail> Find(int itemId) const { return FirstWithId(items, itemId); }
  std::shared_ptr<ItemDefinition> FindDefinition(int id) const { return FirstWithId(definitions, id); }
  std::shared_ptr<ItemDefinition> FindDefinition(std::string_view name) const { return FirstNamed(definitions, name); }
  std::shared_ptr<RandomDetail> FindRandomDetail(int tableId) const { return FirstWithId(itemRandoms, tableId); }
  // DoRandom of that table; null also when there is no such table.
  std::shared_ptr<RandomContentDetail> DrawFrom(int tableId) const;

  SharedList<ItemDetail> FindByDefinition(const std::shared_ptr<ItemDefinition>& definition,
                                          const Predicate& predicate = {});
  SharedList<ItemDetail> FindByDefinition(int definitionId) { return FindByDefinition(FindDefinition(definitionId)); }
  SharedList<ItemDetail> FindByDefinition(std::string_view name, const Predicate& predicate = {});
  SharedList<ItemDetail> FindByUnlockCondition(const UnlockConditionDetail& condition) const;

  SharedList<ItemDetail>& GetOrCreateList(const std::shared_ptr<ItemDefinition>& definition);
  void RemoveItemByDefinition(const std::shared_ptr<ItemDefinition>& definition);
  // Removes the items; kinds and tables stay.
  void Clear();

  SharedList<ItemDefinition> definitions;
  SharedList<ItemDetail> items;
  SharedList<RandomDetail> itemRandoms;

 private:
  OrderedMap<std::shared_ptr<ItemDefinition>, SharedList<ItemDetail>> definitionItemsMap;

  FIELDS(ItemAsset, (), definitions, items, itemRandoms)
};

}  // namespace korvel

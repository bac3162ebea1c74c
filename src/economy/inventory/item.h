#pragma once

#include <cstdint>

#include "content/items/item_detail.h"
#include "content/properties/distinct_values.h"
#include "core/observer.h"
#include "playerdata/records/data_object.h"

namespace korvel {

using DistinctStats = std::vector<DistinctStat>;
using DistinctEnums = std::vector<DistinctEnum>;

// What the player holds of a catalogue item. The plain item has the entry's id; distinct ones have ids and values of
// their own. A change notifies the inventory's scopes of the item's class name and of the entry's id.
//
// The game derives a class for each kind of item, and registers it under the kind's name.
class Item : public DataObject<ItemDetail> {
 public:
  using DataObject::Init;
  void Init(const ItemDetail& detail);
  // A `customId` of 0 draws one.
  void InitDistinct(const ItemDetail& detail, int customId);

  std::shared_ptr<ItemDefinition> Definition() const { return Detail()->Definition(); }
  std::shared_ptr<AttributeDetail> Attr(int attrId) const { return Detail()->Attr(attrId); }
  std::shared_ptr<ReferenceDetail> Reference(int attrId) const { return Detail()->Reference(attrId); }

  std::int64_t Amount() const { return amount; }
  // Quietly, and without bounds.
  void SetAmount(std::int64_t value) { amount = value; }
  // Stays between 0 and the entry's capacity.
  void AddAmount(int value);

  bool Locked() const { return locked; }
  void Unlock();

  // -1 when the item has no such stat.
  StatValue GetStat(int statId) const;
  StatValue SetStat(int statId, StatValue value);
  // 0 when the item has no such value.
  int GetEnum(int enumId) const;
  void SetEnum(int enumId, std::uint8_t value);
  // These two are quiet.
  void SetStats(const DistinctStats& values);
  void SetEnums(const DistinctEnums& values);

  void DirtyAndNotifyUpdate();

 protected:
  std::shared_ptr<ItemDetail> GetDetail() const override;

 private:
  friend class UserInventory;

  Scopes NotifiedScopes() const;

  std::int64_t amount = 0;
  bool locked = false;
  OrderedMap<int, StatValue> stats;
  OrderedMap<int, std::uint8_t> enums;

  FIELDS(Item, (DataObject), amount, locked, stats, enums)
};

}  // namespace korvel

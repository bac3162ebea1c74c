/*
 * Fills an item from its catalogue entry and changes its amount, lock, stats and enums. The item
 * is saved and observed through UserInventory, so a change that should be seen ends in
 * DirtyAndNotify there; the Init methods, SetStats and SetEnums leave that out, and their callers
 * must see to it.
 */
#include "economy/inventory/item.h"

#include "content/items/item_asset.h"
#include "economy/common/scopes.h"
#include "economy/inventory/user_inventory.h"

namespace korvel {

void Item::Init(const ItemDetail& detail) {
  const auto kind = detail.Definition();
  Init(detail.id, detail.id);
  amount = detail.initAmount;
  locked = kind->unlockedByProgress;
  for (const auto& stat : detail.stats) {
    // Stats that the kind does not know or does not save are left out, so GetStat gives -1 for
    // them until they are set.
    if (const auto definition = kind->FindStat(stat->name); definition && definition->savable)
      stats[stat->id] = stat->value;
  }
}

void Item::InitDistinct(const ItemDetail& detail, int customId) {
  Init(detail);
  // Replaces the id that Init took from the entry; detailId still points to the entry.
  id = customId != 0 ? customId : BaseData::DrawId();
}

std::shared_ptr<ItemDetail> Item::GetDetail() const { return ItemAsset::Ins()->Find(detailId); }

void Item::AddAmount(int value) {
  const std::int64_t before = amount;
  // The built-in stores the wrapped sum even when it overflows, so the old amount is put back.
  if (__builtin_add_overflow(before, value, &amount)) amount = before;
  if (Detail()->capacity > 0) amount = std::min<std::int64_t>(amount, Detail()->capacity);
  amount = std::max<std::int64_t>(amount, 0);
  // What was really added: with a capacity of 10, adding 5 to 8 gives a change of 2. A capacity of
  // 0 sets no upper bound.
  const int change = static_cast<int>(amount - before);

  UserInventory& inventory = UserInventory::Ins();
  inventory.DirtyAndNotify(NotifiedScopes());
  if (change > 0) inventory.onItemAdded(*this, change);
  if (change < 0) inventory.onItemRemoved(*this, change);
  // Raised even when the amount stayed the same, unlike the two events above.
  inventory.onItemUpdated(*this);
}

void Item::Unlock() {
  locked = false;
  DirtyAndNotifyUpdate();
}

StatValue Item::GetStat(int statId) const { return stats.contains(statId) ? stats.at(statId) : StatValue(-1); }

StatValue Item::SetStat(int statId, StatValue value) {
  stats[statId] = value;
  DirtyAndNotifyUpdate();
  return value;
}

int Item::GetEnum(int enumId) const { return enums.contains(enumId) ? enums.at(enumId) : 0; }

void Item::SetEnum(int enumId, std::uint8_t value) {
  enums[enumId] = value;
  DirtyAndNotifyUpdate();
}

void Item::SetStats(const DistinctStats& values) {
  // Merges: stats that are not in the list keep their values.
  for (const DistinctStat& stat : values) stats[stat.id] = stat.value;
}

void Item::SetEnums(const DistinctEnums& values) {
  for (const DistinctEnum& distinct : values) enums[distinct.id] = distinct.value;
}

void Item::DirtyAndNotifyUpdate() {
  UserInventory::Ins().DirtyAndNotify(NotifiedScopes());
  UserInventory::Ins().onItemUpdated(*this);
}

// Uses detailId and not id, so distinct items of one entry share a scope.
Scopes Item::NotifiedScopes() const { return {ClassOf(*this).name, IdScope(detailId)}; }

}  // namespace korvel

/*
 * Keeps the player's items in a map by item id and in an index that lists them by the name of
 * their kind. Of the two, the map alone is saved; the index is filled again on load, when
 * InitItems passes the surviving items through Store, the one method that adds to both. The public
 * templates turn a type or an Entry into a call to the _Internal methods here and cast the result.
 * A plain item is found under its detail's own id, while distinct items share a detail and differ
 * in id, stats or enums.
 */
#include "economy/inventory/user_inventory.h"

#include "content/items/item_asset.h"
#include "content/progress/unlock_content_asset.h"
#include "core/collections/list_ext.h"
#include "core/game_type_factory.h"
#include "economy/common/map_helpers.h"

namespace korvel {
namespace {

// A kind for which the game has no class gets plain items; the content check reports it.
std::shared_ptr<Item> NewItemOf(const ItemDefinition& kind) {
  const auto item = GameTypeFactory::CreateInstance<Item>(kind.name);
  return item ? item : std::make_shared<Item>();
}

// Lookups by type rely on a kind and its class sharing one name: NewItemOf creates the class
// called kind.name, Store files the item under that name, and this gives the name back for
// typeid(T).
std::string KindName(const std::type_info& itemClass) {
  const ClassInfo* info = FindClass(itemClass);
  return info ? info->name : "";
}

// Absent values and an empty list both pass; otherwise a single value that fails rules the item
// out.
template <class Values>
bool SatisfiesAll(const Item& item, const std::optional<Values>& values) {
  return !values || std::ranges::all_of(*values, [&](const auto& value) { return UserInventory::Satify(item, value); });
}

}  // namespace

// The entry keeps a bare pointer and owns nothing, so the detail has to be kept alive elsewhere
// for as long as the entry is used.
UserInventory::Entry::Entry(int itemDetailId) : detail(ItemAsset::Ins()->Find(itemDetailId).get()) {
  if (!detail)
    throw NullReferenceError(fmt::format("Can not FindOrCreate. ItemDetailId {} is not exist in assets", itemDetailId));
}

UserInventory::Entry::Entry(const std::shared_ptr<ItemDetail>& detail) : detail(detail.get()) {
  if (!detail) throw NullReferenceError("Can not FindOrCreate. ItemDetail is null.");
}

// The handlers are added after InitItems, so plain items created during the load raise
// onItemCreated before OnItemCreated listens for it.
void UserInventory::OnLoad() {
  InitItems();
  KeepOnly(chestKeys, [](const ChestKey&) { return true; });
  onItemCreated.Add(this, &UserInventory::OnItemCreated);
  onItemUpdated.Add(this, &UserInventory::OnItemUpdated);
  onChestKeyUpdated.Add(this, &UserInventory::OnChestKeyUpdated);
}

void UserInventory::InitItems() {
  // Has to come first, because the loop and Store dereference Definition() without a check.
  KeepOnly(items, [](const Item& item) { return item.Detail() && item.Definition(); });
  for (std::shared_ptr<Item> item : ValuesOf(items)) {
    // The kind's class is not always the one that was saved.
    if (const auto ofKind = NewItemOf(*item->Definition()); &ClassOf(*ofKind) != &ClassOf(*item)) {
      // Carries the saved values over to an object of the right class; Store then puts it in the
      // old one's place under the same id.
      CopyFields<Item>(*item, *ofKind);
      item = ofKind;
    }
    Store(item);
  }
  // Gives a plain item to each active detail that has none yet, so an addition to the catalogue
  // reaches existing players at their next load.
  for (const auto& detail : ItemAsset::Ins()->items) {
    if (detail->active && !items.contains(detail->id)) Create_Internal(*detail);
  }
}

void UserInventory::Store(const std::shared_ptr<Item>& item) {
  // Must run before the map is overwritten, since it needs the old item to know which list to
  // clean. Without it the index would keep an object that the map no longer holds, or list one
  // twice.
  if (const auto replaced = FindById(item->Id())) std::erase(definitionItemMap[replaced->Definition()->name], replaced);
  items[item->Id()] = item;
  definitionItemMap[item->Definition()->name].push_back(item);
}

std::shared_ptr<Item> UserInventory::Create_Internal(const ItemDetail& detail) {
  const auto item = NewItemOf(*detail.Definition());
  item->Init(detail);
  Store(item);
  // Raised after Store, so that a listener can already find the item by id.
  onItemCreated(*item);
  return item;
}

// A customId of 0 asks for no particular id and skips the check. An id that is taken is logged,
// not refused. Unlike Create_Internal, this raises no onItemCreated.
std::shared_ptr<Item> UserInventory::CreateDistinct(const ItemDetail& detail, int customId) {
  if (customId != 0 && items.contains(customId)) LogError("Item with Id {} exists", customId);
  const auto item = NewItemOf(*detail.Definition());
  item->InitDistinct(detail, customId);
  Store(item);
  return item;
}

std::shared_ptr<Item> UserInventory::FindById(int itemId) const { return ValueOrNull(items, itemId); }

const SharedList<Item>* UserInventory::FindAll_Internal(const std::type_info& itemClass) const {
  return definitionItemMap.Find(KindName(itemClass));
}

// The plain item counts among them only if its kind has a stat that tells items apart.
SharedList<Item> UserInventory::DistinctItems(int detailId, const OptionalStats& stats,
                                              const OptionalEnums& enums) const {
  return ListExt::FindAll(ValuesOf(items), [&](const auto& item) {
    if (item->DetailId() != detailId) return false;
    // For detail 7, the item with id 7 is the plain one and needs a distinct stat in its
    // definition to count, while an item with id 1001 and detail 7 counts at once.
    const bool distinct =
        item->Id() != detailId || ListExt::HaveAny(item->Definition()->stats, &StatDefinition::distinct);
    return distinct && SatisfiesAll(*item, stats) && SatisfiesAll(*item, enums);
  });
}

std::shared_ptr<Item> UserInventory::FindByDetail_Internal(int detailId, const OptionalStats& stats,
                                                           const OptionalEnums& enums) const {
  // Empty stats go straight to the plain item, and enums are not looked at.
  if (stats && stats->empty()) return FindById(detailId);
  const SharedList<Item> matches = DistinctItems(detailId, stats, enums);
  return matches.empty() ? nullptr : matches.front();
}

SharedList<Item> UserInventory::FindAllByDetail_Internal(int detailId, const OptionalStats& stats) const {
  if (stats) return DistinctItems(detailId, stats, {});
  const auto plain = FindById(detailId);
  return plain ? SharedList<Item>{plain} : SharedList<Item>{};
}

std::shared_ptr<Item> UserInventory::FindOrCreate_Internal(const ItemDetail& detail, const OptionalStats& stats,
                                                           const OptionalEnums& enums) {
  if (auto found = FindByDetail_Internal(detail.id, stats, enums)) return found;
  // Reached only when the search found nothing. Empty stats without enums make the plain item; any
  // other request makes a distinct one that is then given the values.
  if (stats && stats->empty() && (!enums || enums->empty())) return Create_Internal(detail);
  const auto item = CreateDistinct(detail, 0);
  if (stats) item->SetStats(*stats);
  if (enums) item->SetEnums(*enums);
  return item;
}

void UserInventory::RemoveAll_Internal(const std::type_info& itemClass) {
  SharedList<Item>* ofKind = definitionItemMap.Find(KindName(itemClass));
  if (!ofKind) return;
  // The ids to erase come from the index, so its list may be cleared only afterwards.
  for (const auto& item : *ofKind) items.erase(item->Id());
  ofKind->clear();
}

bool UserInventory::Satify(const Item& item, const DistinctStat& stat) {
  // The first test keeps an item that lacks the stat from matching, even when the wanted value is
  // 0.
  return item.stats.contains(stat.id) && item.GetStat(stat.id) == stat.value;
}

bool UserInventory::Satify(const Item& item, const DistinctEnum& distinct) {
  return item.enums.contains(distinct.id) && item.GetEnum(distinct.id) == distinct.value;
}

SharedList<Item> UserInventory::UnlockItems(const std::shared_ptr<UnlockConditionDetail>& unlockCondition) {
  if (!unlockCondition) return {};
  // Only locked items are considered, and the matches are gathered before the first one is
  // unlocked. A null condition unlocks nothing.
  const SharedList<Item> unlocked = ListExt::FindAll(ValuesOf(items), [&](const auto& item) {
    const auto content = item->Locked() ? item->Detail()->UnlockContent() : nullptr;
    return content && content->IsUnlockedBy(*unlockCondition);
  });
  for (const auto& item : unlocked) item->Unlock();
  return unlocked;
}

std::shared_ptr<ChestKey> UserInventory::FindChestKey(int chestId) { return ValueOrNull(Ins().chestKeys, chestId); }

std::shared_ptr<ChestKey> UserInventory::FindOrCreateChestKey(int chestId) {
  // try_emplace keeps a key that is already there; the new one, built in either case, is then
  // discarded.
  return Ins().chestKeys.try_emplace(chestId, std::make_shared<ChestKey>(chestId)).first->second;
}

SharedList<ChestKey> UserInventory::ChestKeys() const { return ValuesOf(chestKeys); }

}  // namespace korvel

/*
 * Answers queries on the item catalogue and checks its random tables for cycles. Init builds an
 * index from kind to items, which the lookups by kind and by unlock condition read instead of
 * scanning the whole list, so it has to run before them. The cycle check works on the authored
 * tables alone and does not need that index.
 */
#include "content/items/item_asset.h"

#include <set>

#include "content/progress/unlock_content_asset.h"
#include "core/collections/list_ext.h"
#include "engine/data/assets.h"

namespace korvel {
namespace {

// Walks depth first through the SubRandom entries. The target is not in `visited` at the start, so
// reaching it again still counts: with 1 -> 2 -> 1, entry 2 is inserted, then entry 1 is inserted
// and matches. A table already visited is skipped, which also ends the walk on a loop that misses
// the target, as in 1 -> 2 -> 2; the check that starts from 2 catches that one.
bool LeadsTo(const ItemAsset& asset, const RandomDetail& from, int targetId, std::set<int>& visited) {
  return std::ranges::any_of(from.randoms, [&](const auto& entry) {
    if (entry->type != RandomContentType::SubRandom || !visited.insert(entry->contentId).second) return false;
    const auto table = asset.FindRandomDetail(entry->contentId);
    return entry->contentId == targetId || (table && LeadsTo(asset, *table, targetId, visited));
  });
}

// Looks the table up again in the authored data, so that the failure is raised on the record that
// holds it. The final throw covers the case where no record has that id.
[[noreturn]] void RefuseCycle(const RandomDetail& table) {
  const std::string problem = fmt::format("the random table '{}' leads back to itself", table.name);
  for (const DataTree& authored : Assets::Load("GameAssets/ItemAsset")["itemRandoms"].Items()) {
    if (authored["id"] == DataTree(table.id)) authored.Fail(problem);
  }
  throw DataError(problem);
}

}  // namespace

void ItemAsset::OnAfterDeserialize() const {
  for (const auto& table : itemRandoms) {
    if (std::set<int> visited; LeadsTo(*this, *table, table->id, visited)) RefuseCycle(*table);
  }
}

void ItemAsset::Init() {
  // Dropping items without a kind comes first, so the indexing loop below gets no null key.
  // Clearing the index lets Init run again without listing items twice.
  std::erase_if(items, [this](const auto& item) { return !FindDefinition(item->definitionId); });
  definitionItemsMap.clear();
  for (const auto& item : items) GetOrCreateList(FindDefinition(item->definitionId)).push_back(item);
}

std::shared_ptr<RandomContentDetail> ItemAsset::DrawFrom(int tableId) const {
  const auto table = FindRandomDetail(tableId);
  return table ? table->DoRandom() : nullptr;
}

SharedList<ItemDetail> ItemAsset::FindByDefinition(const std::shared_ptr<ItemDefinition>& definition,
                                                   const Predicate& predicate) {
  if (!definition) return {};
  // An empty predicate accepts every item; it is tested first because calling an empty
  // std::function throws.
  return ListExt::FindAll(GetOrCreateList(definition),
                          [&](const auto& item) { return !predicate || predicate(*item); });
}

SharedList<ItemDetail> ItemAsset::FindByDefinition(std::string_view name, const Predicate& predicate) {
  return FindByDefinition(FindDefinition(name), predicate);
}

SharedList<ItemDetail> ItemAsset::FindByUnlockCondition(const UnlockConditionDetail& condition) const {
  SharedList<ItemDetail> unlocked;
  for (const auto& [definition, itemsOfKind] : definitionItemsMap) {
    if (!definition->unlockedByProgress) continue;
    for (const auto& item : itemsOfKind) {
      // Items without unlock content are passed over. Matches come out grouped by kind, in the
      // order of the index.
      if (const auto content = item->UnlockContent(); content && content->IsUnlockedBy(condition))
        unlocked.push_back(item);
    }
  }
  return unlocked;
}

// Returns the stored list itself, not a copy; Init relies on this to fill the index.
SharedList<ItemDetail>& ItemAsset::GetOrCreateList(const std::shared_ptr<ItemDefinition>& definition) {
  return definitionItemsMap[definition];
}

void ItemAsset::RemoveItemByDefinition(const std::shared_ptr<ItemDefinition>& definition) {
  for (const auto& item : GetOrCreateList(definition)) std::erase(items, item);
}

void ItemAsset::Clear() {
  // The index shares ownership of the items, so leaving it filled would keep them alive and still
  // found by kind.
  definitionItemsMap.clear();
  items.clear();
}

}  // namespace korvel

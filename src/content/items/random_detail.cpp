/*
 * Draws an entry from a table and follows nested tables through ItemAsset until an item or null
 * results.
 */
#include "content/items/random_detail.h"

#include "content/items/item_asset.h"
#include "content/items/weighted_draw.h"
#include "content/player_hooks.h"
#include "core/collections/list_ext.h"

namespace korvel {

// Meaningful for entries of type Item only; a SubRandom entry holds a table's id here.
std::shared_ptr<ItemDetail> RandomContentDetail::Item() const { return ItemAsset::Ins()->Find(contentId); }

std::shared_ptr<RandomContentDetail> RandomDetail::DoRandom() const {
  const auto drawn = DrawByWeight(ListExt::FindAll(randoms, [](const auto& entry) {
    // Nested tables stay in without a look inside, so a drawn one may yield null, and no second
    // draw follows. Locked items add no weight: with an unlocked item of 100, a locked one of 100
    // and a table of 200, the table has 200 of 300.
    return entry->type == RandomContentType::SubRandom || PlayerHooks::holdsUnlocked(entry->contentId);
  }));
  if (!drawn || drawn->type != RandomContentType::SubRandom) return drawn;
  return ItemAsset::Ins()->DrawFrom(drawn->contentId);
}

}  // namespace korvel

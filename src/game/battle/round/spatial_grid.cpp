/*
 * Stores the troops in one array and chains those of a bucket by index, so Clear resets just the
 * buckets that the entries used.
 */
#include "game/battle/round/spatial_grid.h"

#include "game/battle/troops/troop.h"

namespace brontel {

void SpatialGrid::Clear() {
  for (const Entry& entry : entries) buckets[BucketOf(entry.cell)] = {};
  entries.clear();
}

void SpatialGrid::AddTroop(const Ref<Troop>& troop) {
  const Utils::Cell cell = GetCell(troop->GetNode().Position());
  Bucket& bucket = buckets[BucketOf(cell)];
  const int index = static_cast<int>(entries.size());
  (bucket.last == kNone ? bucket.first : entries[bucket.last].next) = index;
  // Linking at the tail visits troops in the order added.
  bucket.last = index;
  entries.push_back({troop, cell});
}

}  // namespace brontel

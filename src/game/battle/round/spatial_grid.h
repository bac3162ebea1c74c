#pragma once

#include <array>
#include <vector>

#include "game/battle/field/battle_math.h"

namespace brontel {

class Troop;

// The troops by the cell that they stood in at the end of the last frame. It allocates nothing once it has grown.
class SpatialGrid {
 public:
  explicit SpatialGrid(float cellSize) : inverseCellSize(1 / cellSize) {}

  void Clear();
  void AddTroop(const Ref<Troop>& troop);
  Utils::Cell GetCell(Vec2 position) const { return Utils::Quantize(position, inverseCellSize); }

  // Visits the troops of the nine cells around the position, column by column, for as long as `visit` says true.
  template <class Visit>
  void GetNearbyTroops(Vec2 position, Visit visit) const {
    const auto [x, y] = GetCell(position);
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const Utils::Cell cell{x + dx, y + dy};
        for (int i = buckets[BucketOf(cell)].first; i != kNone; i = entries[i].next) {
          if (entries[i].cell == cell && !visit(*entries[i].troop)) return;
        }
      }
    }
  }

 private:
  static constexpr int kNone = -1;
  // Cells this far apart share a bucket; the field is smaller.
  static constexpr unsigned kPeriod = 64;

  struct Entry {
    Ref<Troop> troop;
    Utils::Cell cell;
    int next = kNone;
  };
  struct Bucket {
    int first = kNone;
    int last = kNone;
  };

  static std::size_t BucketOf(Utils::Cell cell) { return cell.first % kPeriod * kPeriod + cell.second % kPeriod; }

  float inverseCellSize;
  std::vector<Entry> entries;
  std::array<Bucket, kPeriod * kPeriod> buckets;
};

}  // namespace brontel

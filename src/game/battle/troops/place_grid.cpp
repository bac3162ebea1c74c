/*
 * Sorts places into a uniform grid and bounds how near the unvisited cells can be. Index builds
 * two flat arrays, `starts` and `order`, so that a cell's places are one contiguous run. Nearest
 * walks outwards ring by ring over them and stops once LeastBeyond exceeds its best distance. The
 * span is not copied, so the caller's places must stay alive and unchanged until the next Index.
 */
#include "game/battle/troops/place_grid.h"

#include <numeric>

namespace brontel {
namespace {

// Along each side, so that a stray place far out cannot make the grid huge.
constexpr float kMostCells = 64;

}  // namespace

bool PlaceGrid::Index(std::span<const Vec2> newPlaces) {
  // Emptied first, so that after a failure Nearest finds no places and returns before it reads the
  // old `starts` and `order`.
  places = {};
  columns = rows = 0;
  if (!std::ranges::all_of(newPlaces, [](Vec2 place) { return std::isfinite(place.x) && std::isfinite(place.y); })) {
    return false;
  }
  places = newPlaces;
  if (places.empty()) return true;
  Vec2 low = places[0];
  Vec2 high = places[0];
  for (const Vec2& place : places) {
    low = glm::min(low, place);
    high = glm::max(high, place);
  }
  origin = low;
  const Vec2 extent = high - low;
  // With a cellSize of 2, places spread over 200 by 10 get cells of 3.125, hence 65 columns and 4
  // rows.
  size = std::max({cellSize, extent.x / kMostCells, extent.y / kMostCells});
  columns = static_cast<int>(extent.x / size) + 1;
  rows = static_cast<int>(extent.y / size) + 1;

  // A counting sort. For places in cells 0, 2, 0 of three, the counts become starts of 0, 2, 2, 3
  // and `order` becomes 0, 2, 1. Going through the places in index order keeps each cell's run
  // ascending.
  starts.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
  const auto cellIndex = [this](Vec2 place) {
    const Cell cell = CellOf(place);
    return static_cast<std::size_t>(cell.y) * columns + cell.x;
  };
  for (const Vec2& place : places) ++starts[cellIndex(place) + 1];
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  order.resize(places.size());
  std::vector<int> next(starts.begin(), starts.end() - 1);
  for (int i = 0; i < std::ssize(places); ++i) order[next[cellIndex(places[i])]++] = i;
  return true;
}

PlaceGrid::Cell PlaceGrid::CellOf(Vec2 place) const {
  const Vec2 cell = glm::floor((place - origin) / size);
  // Clamped while still a float, because converting one that is out of an int's range is
  // undefined.
  return {static_cast<int>(std::clamp(cell.x, -1.0f, static_cast<float>(columns))),
          static_cast<int>(std::clamp(cell.y, -1.0f, static_cast<float>(rows)))};
}

float PlaceGrid::LeastBeyond(Vec2 from, Cell centre, int ring, float slack) const {
  float least = std::numeric_limits<float>::max();
  // The cells from `low` to `high`, both included, as far as they are in the grid.
  const auto block = [&](Cell low, Cell high) {
    low = {std::max(low.x, 0), std::max(low.y, 0)};
    high = {std::min(high.x, columns - 1), std::min(high.y, rows - 1)};
    if (low.x > high.x || low.y > high.y) return;
    const Vec2 lowest = origin + Vec2(static_cast<float>(low.x), static_cast<float>(low.y)) * size;
    const Vec2 highest = origin + Vec2(static_cast<float>(high.x + 1), static_cast<float>(high.y + 1)) * size;
    // The slack comes off before the clamp to zero, so rounding can only make the bound too small,
    // which costs another ring but skips no place.
    const Vec2 gap = glm::max(glm::max(lowest - from, from - highest) - slack, Vec2(0));
    least = std::min(least, glm::dot(gap, gap));
  };
  // Everything left of, right of, below and above the square of visited rings. The blocks overlap
  // at the corners, which does not matter for a minimum.
  block({0, 0}, {centre.x - ring - 1, rows - 1});
  block({centre.x + ring + 1, 0}, {columns - 1, rows - 1});
  block({0, 0}, {columns - 1, centre.y - ring - 1});
  block({0, centre.y + ring + 1}, {columns - 1, rows - 1});
  return least;
}

}  // namespace brontel

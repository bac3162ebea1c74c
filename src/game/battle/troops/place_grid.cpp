#include "game/battle/troops/place_grid.h"

#include <numeric>

namespace brontel {
namespace {

// Along each side, so that a stray place far out cannot make the grid huge.
constexpr float kMostCells = 64;

}  // namespace

bool PlaceGrid::Index(std::span<const Vec2> newPlaces) {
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
  size = std::max({cellSize, extent.x / kMostCells, extent.y / kMostCells});
  columns = static_cast<int>(extent.x / size) + 1;
  rows = static_cast<int>(extent.y / size) + 1;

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
  return {static_cast<int>(std::clamp(cell.x, -1.0f, static_cast<float>(columns))),
          static_cast<int>(std::clamp(cell.y, -1.0f, static_cast<float>(rows)))};
}

}  // namespace brontel

#pragma once

#include <span>
#include <vector>

#include "core/prelude.h"

namespace brontel {

// Places in square cells, for finding the nearest of many without measuring the way to each. It gives what a scan of
// the whole list gives: the least distance, and of equals the first in the list.
class PlaceGrid {
 public:
  explicit PlaceGrid(float cellSize) : cellSize(cellSize) {}

  // Keeps the places by their index in the span, until the next call. False, and nothing kept, for a place that is
  // not finite.
  bool Index(std::span<const Vec2> places);

  // The index of the nearest place that `accepts`, or -1.
  template <class Accepts>
  int Nearest(Vec2 from, Accepts accepts) const;

 private:
  struct Cell {
    int x;
    int y;
  };

  // One outside the grid for a place that is further out.
  Cell CellOf(Vec2 place) const;
  // A square distance from `from` that no place lies within in the cells further than `ring` cells from the centre,
  // less `slack`; the largest float when there are none. It grows with the ring also from afar.
  float LeastBeyond(Vec2 from, Cell centre, int ring, float slack) const;
  // Visits the cells of the grid that are `ring` cells from the centre, row by row.
  template <class Visit>
  void VisitRing(Cell centre, int ring, Visit visit) const;

  float cellSize;
  float size = 1;  // The cells' own, larger when the places are far apart.
  Vec2 origin;
  int columns = 0;
  int rows = 0;
  std::span<const Vec2> places;
  std::vector<int> starts;  // Where each cell's indices begin in `order`, and one past the last.
  std::vector<int> order;   // The indices by cell, and in a cell by the order of the list.
};

template <class Visit>
void PlaceGrid::VisitRing(Cell centre, int ring, Visit visit) const {
  const auto visitCell = [&](int x, int y) {
    if (x >= 0 && x < columns) visit(Cell{x, y});
  };
  for (int y = std::max(centre.y - ring, 0); y <= std::min(centre.y + ring, rows - 1); ++y) {
    if (y == centre.y - ring || y == centre.y + ring) {
      for (int x = centre.x - ring; x <= centre.x + ring; ++x) visitCell(x, y);
    } else {
      visitCell(centre.x - ring, y);
      visitCell(centre.x + ring, y);
    }
  }
}

template <class Accepts>
int PlaceGrid::Nearest(Vec2 from, Accepts accepts) const {
  if (places.empty()) return -1;
  int best = -1;
  float least = std::numeric_limits<float>::max();
  // Cells are skipped only when surely further than the best: this covers the rounding of the places' cells and of
  // the squares.
  const float slack = size * 1e-3f;
  const auto consider = [&](Cell cell) {
    const int index = cell.y * columns + cell.x;
    if (starts[index] == starts[index + 1]) return;
    const Vec2 low = origin + Vec2(static_cast<float>(cell.x), static_cast<float>(cell.y)) * size;
    const Vec2 gap = glm::max(glm::max(low - from, from - (low + size)), Vec2(0)) - slack;
    if (gap.x > 0 || gap.y > 0) {
      const Vec2 sure = glm::max(gap, Vec2(0));
      if (glm::dot(sure, sure) > least) return;
    }
    for (int i = starts[index]; i < starts[index + 1]; ++i) {
      const int candidate = order[i];
      const Vec2 away = from - places[candidate];
      const float value = glm::dot(away, away);
      if (value > least || (value == least && candidate > best) || !accepts(candidate)) continue;
      least = value;
      best = candidate;
    }
  };
  const Cell centre = CellOf(from);
  const int farthest = std::max({centre.x, columns - 1 - centre.x, centre.y, rows - 1 - centre.y});
  for (int ring = 0; ring <= farthest; ++ring) {
    VisitRing(centre, ring, consider);
    if (best >= 0 && least < LeastBeyond(from, centre, ring, slack)) break;
  }
  return best;
}

}  // namespace brontel

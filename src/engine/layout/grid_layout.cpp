/*
 * Computes the size of a grid and places its cells, one axis at a time. CellsAlong gives the
 * length of a line, from which both Needs and Arrange derive the number of lines, so the size
 * asked for and the placement agree.
 */
#include "engine/layout/grid_layout.h"

namespace engine {
namespace {

// Rounds up: 7 cells at 3 per line make 3 lines.
int DivideUp(int count, int perLine) { return (count + perLine - 1) / perLine; }

}  // namespace

// How many cells the constraint, or else the room, allows.
int GridLayout::CellsAlong(Axis axis, int childCount) const {
  if (constraint != Constraint::Flexible) {
    const int fixed = std::max(constraintCount, 1);
    const bool isFixedAxis = (constraint == Constraint::FixedColumnCount) == (axis == kAxisX);
    return isFixedAxis ? fixed : std::max(DivideUp(childCount, fixed), 1);
  }
  // A gap fewer than cells is needed, hence the added spacing: 320 wide with cells of 100 and gaps
  // of 10 gives 330 / 110 = 3. The slack keeps rounding from losing a cell that just fits. The
  // result is at least 1, as callers divide by it.
  constexpr float kSlack = 0.001f;
  const float step = cellSize[axis] + spacing[axis];
  if (step <= 0) return std::max(childCount, 1);
  return std::max(static_cast<int>((GetNode().Size()[axis] - padding.Total(axis) + spacing[axis] + kSlack) / step), 1);
}

float GridLayout::Extent(Axis axis, int cells) const {
  return cells > 0 ? (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis] : 0;
}

LayoutNeeds GridLayout::Needs(Axis axis) const {
  const int count = static_cast<int>(LaidOutChildren().size());
  const int perLine = CellsAlong(LineAxis(), count);
  const float size = Extent(axis, axis == LineAxis() ? std::min(perLine, count) : DivideUp(count, perLine));
  // Minimum and preferred size are equal and nothing is flexible, so a grid asks for exactly its
  // cells.
  return {size + padding.Total(axis), size + padding.Total(axis), 0};
}

void GridLayout::Arrange(Axis axis) {
  const std::vector<Node*> children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  const int perLine = CellsAlong(LineAxis(), count);
  const bool alongLine = axis == LineAxis();
  const int cells = alongLine ? std::min(perLine, count) : DivideUp(count, perLine);
  const bool mirrored = axis == kAxisX ? startCorner == Corner::UpperRight || startCorner == Corner::LowerRight
                                       : startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  std::vector<Span> spans;
  for (int i = 0; i < count; ++i) {
    const int line = i / perLine;
    // Mirroring counts from the far end of `aligned` cells. With 5 children at 3 per line, the
    // fourth has place 0 and moves to 3 - 1 - 0 = 2, or to 1 if its line of two is aligned by
    // itself.
    const int aligned = alongLine && AlignsEachLine() ? std::min(perLine, count - line * perLine) : cells;
    const int place = alongLine ? i % perLine : line;
    const float offset = (cellSize[axis] + spacing[axis]) * static_cast<float>(mirrored ? aligned - 1 - place : place);
    spans.push_back({children[i], StartOffset(axis, Extent(axis, aligned)) + offset, cellSize[axis]});
  }
  Place(axis, std::move(spans));
}

}  // namespace engine

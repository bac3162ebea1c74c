#pragma once

#include "engine/layout/layout_group.h"

namespace engine {

// Children in cells of one size.
class GridLayout : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  NESTED_ENUM_NAMES(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
  enum class StartAxis { Horizontal, Vertical };
  NESTED_ENUM_NAMES(StartAxis, Horizontal, Vertical)
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  NESTED_ENUM_NAMES(Constraint, Flexible, FixedColumnCount, FixedRowCount)

  LayoutNeeds Needs(Axis axis) const override;

  void SetLayoutHorizontal() override { Arrange(kAxisX); }
  void SetLayoutVertical() override { Arrange(kAxisY); }

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 1;

 protected:
  // Whether a last line that is not full is aligned by its own length, and not with the lines before it.
  virtual bool AlignsEachLine() const { return false; }

 private:
  Axis LineAxis() const { return startAxis == StartAxis::Horizontal ? kAxisX : kAxisY; }
  int CellsAlong(Axis axis, int childCount) const;
  float Extent(Axis axis, int cells) const;
  void Arrange(Axis axis);

  FIELDS(GridLayout, (LayoutGroup), cellSize, spacing, startCorner, startAxis, constraint, constraintCount)
};

}  // namespace engine

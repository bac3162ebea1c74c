#pragma once

#include "engine/layout/layout_group.h"

namespace engine {

// Children in one line. They keep their own sizes, except on an axis that the group controls.
class LineLayout : public LayoutGroup {
 public:
  LayoutNeeds Needs(Axis axis) const override;
  void SetLayoutHorizontal() override { Arrange(kAxisX); }
  void SetLayoutVertical() override { Arrange(kAxisY); }

  float spacing = 0;
  // Gives the children the size that they ask for, as far as there is room.
  bool controlWidth = false;
  bool controlHeight = false;
  // Stretches them to fill the group: across the line wholly, along it in equal shares.
  bool fillWidth = false;
  bool fillHeight = false;

 protected:
  explicit LineLayout(Axis direction) : direction(direction) {}

 private:
  LayoutNeeds NeedsOfChild(const Node& child, Axis axis) const;
  void Arrange(Axis axis);
  std::vector<Span> SpansAlong() const;
  std::vector<Span> SpansAcross(Axis axis) const;

  Axis direction;

  FIELDS(LineLayout, (LayoutGroup), spacing, controlWidth, controlHeight, fillWidth, fillHeight)
};

// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(kAxisX) {}

  FIELDS(RowLayout, (LineLayout))
};

// From top to bottom.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(kAxisY) {}

  FIELDS(ColumnLayout, (LineLayout))
};

}  // namespace engine

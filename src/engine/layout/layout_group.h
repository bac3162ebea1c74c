#pragma once

#include <array>
#include <vector>

#include "engine/data/codec.h"
#include "engine/layout/layout.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// Authored as one number, [x, y] or [left, bottom, right, top].
struct Padding {
  float Start(Axis axis) const { return axis == kAxisX ? left : top; }
  float Total(Axis axis) const { return axis == kAxisX ? left + right : top + bottom; }

  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

template <>
struct Codec<Padding> {
  static void Read(const DataTree& tree, Padding& value, const ReadContext& context);
  static DataTree Write(const Padding& value);
};

// Places the active children of its node, anchored to its top left corner. It moves them only when their places
// change, so a child may be animated in between.
class LayoutGroup : public LayoutController {
 public:
  virtual LayoutNeeds Needs(Axis axis) const = 0;

  Padding padding;
  Alignment childAlignment = Alignment::Center;

 protected:
  // A child's stretch of one axis, measured from the left or from the top.
  struct Span {
    Ref<Node> child;
    float start = 0;
    float size = 0;
    bool operator==(const Span& other) const {
      return child.Get() == other.child.Get() && start == other.start && size == other.size;
    }
  };

  std::vector<Node*> LaidOutChildren() const;
  // Where content of that size begins inside the padding, by the alignment.
  float StartOffset(Axis axis, float neededSize) const;
  void Place(Axis axis, std::vector<Span> spans);

 private:
  std::array<std::vector<Span>, 2> placed;

  FIELDS(LayoutGroup, (LayoutController), padding, childAlignment)
};

}  // namespace engine

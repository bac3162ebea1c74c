/*
 * Sizes and places children in a line in two passes over the same needs. Needs adds them up along
 * the line, or takes the largest across it, and the spans then divide the node's actual size
 * according to those totals. Both passes ask NeedsOfChild, so the sums agree with the sizes handed
 * out.
 */
#include "engine/layout/line_layout.h"

#include "engine/layout/size_fitter.h"

namespace engine {

LayoutNeeds LineLayout::NeedsOfChild(const Node& child, Axis axis) const {
  const bool control = axis == kAxisX ? controlWidth : controlHeight;
  const bool fill = axis == kAxisX ? fillWidth : fillHeight;
  if (control || fill) {
    // A child that is filled but not controlled asks for nothing of its own, so along the line its
    // size comes from the surplus alone.
    LayoutNeeds needs = control ? Layout::NeedsOf(child, axis) : LayoutNeeds();
    if (fill) needs.flexible = std::max(needs.flexible, 1.0f);
    return needs;
  }
  // A child's own fitter runs after this group, so its answer is taken in advance.
  const Ref<SizeFitter> fitter = child.Get<SizeFitter>();
  const float size = (fitter ? fitter->FittedSize(axis) : std::nullopt).value_or(child.Size()[axis]);
  return {size, size, 0};
}

LayoutNeeds LineLayout::Needs(Axis axis) const {
  const std::vector<Node*> children = LaidOutChildren();
  const auto combine = [&](float& total, float one) { total = axis == direction ? total + one : std::max(total, one); };
  LayoutNeeds total;
  for (const Node* child : children) {
    const LayoutNeeds needs = NeedsOfChild(*child, axis);
    combine(total.min, needs.min);
    combine(total.preferred, needs.preferred);
    combine(total.flexible, needs.flexible);
  }
  // The count is unsigned, so an empty list must not reach the subtraction.
  const float gaps = axis == direction && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
  total.min += gaps + padding.Total(axis);
  total.preferred += gaps + padding.Total(axis);
  return total;
}

void LineLayout::Arrange(Axis axis) { Place(axis, axis == direction ? SpansAlong() : SpansAcross(axis)); }

std::vector<LayoutGroup::Span> LineLayout::SpansAlong() const {
  const LayoutNeeds total = Needs(direction);
  const float room = GetNode().Size()[direction];
  // With min 100, preferred 200 and room 150, each child gets half of the way from its min to its
  // preferred size. Equal totals take 1, which keeps a zero out of the division.
  const float granted = total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 1;
  const float surplus = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;
  // The totals include the padding, which StartOffset subtracts by itself.
  float next = StartOffset(direction, Lerp(total.min, total.preferred, granted) + surplus - padding.Total(direction));

  std::vector<Span> spans;
  for (Node* child : LaidOutChildren()) {
    const LayoutNeeds needs = NeedsOfChild(*child, direction);
    const float share = surplus > 0 ? surplus * needs.flexible / total.flexible : 0;
    spans.push_back({child, next, Lerp(needs.min, needs.preferred, granted) + share});
    next += spans.back().size + spacing;
  }
  return spans;
}

std::vector<LayoutGroup::Span> LineLayout::SpansAcross(Axis axis) const {
  const float room = GetNode().Size()[axis] - padding.Total(axis);
  std::vector<Span> spans;
  for (Node* child : LaidOutChildren()) {
    const LayoutNeeds needs = NeedsOfChild(*child, axis);
    // In a room of 100, a child with min 20 and preferred 150 gets 100, while one with min 120
    // gets 120 and sticks out.
    const float size = std::max(needs.min, needs.flexible > 0 ? room : std::min(room, needs.preferred));
    spans.push_back({child, StartOffset(axis, size), size});
  }
  return spans;
}

}  // namespace engine

/*
 * Turns the spans that a subclass works out into places for the child nodes, and gives subclasses
 * the list of children to lay out and the offset that the alignment asks for. Spans run right and
 * down from the top left corner, and Place turns them into the nodes' upward y. It keeps the last
 * spans of each axis to compare the next ones with.
 */
#include "engine/layout/layout_group.h"

namespace engine {

void Codec<Padding>::Read(const DataTree& tree, Padding& value, const ReadContext&) {
  constexpr std::size_t kSides = 4;
  const bool bySide = tree.IsList() && tree.Items().size() == kSides;
  const Rect sides = bySide ? FromTree<Rect>(tree) : Rect{FromTree<Vec2>(tree), FromTree<Vec2>(tree)};
  value = {sides.min.x, sides.min.y, sides.max.x, sides.max.y};
}

DataTree Codec<Padding>::Write(const Padding& value) {
  return DataTree::MakeList({value.left, value.bottom, value.right, value.top});
}

std::vector<Node*> LayoutGroup::LaidOutChildren() const {
  std::vector<Node*> children;
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    Node& child = GetNode().Child(i);
    if (!child.IsActive()) continue;
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    if (!element || !element->ignoreLayout) children.push_back(&child);
  }
  return children;
}

float LayoutGroup::StartOffset(Axis axis, float neededSize) const {
  constexpr int kPerRow = 3;
  const int alignment = static_cast<int>(childAlignment);
  // Alignments are numbered row by row: Right is 5, so 5 % 3 = 2 gives a fraction of 1 across, and
  // 5 / 3 = 1 gives 0.5 down.
  const float fraction = static_cast<float>(axis == kAxisX ? alignment % kPerRow : alignment / kPerRow) / 2;
  return padding.Start(axis) + (GetNode().Size()[axis] - padding.Total(axis) - neededSize) * fraction;
}

void LayoutGroup::Place(Axis axis, std::vector<Span> spans) {
  if (spans == placed[axis]) return;
  for (const auto& [child, start, length] : spans) {
    // Read before the anchors change, since the size of a stretched child depends on them.
    Vec2 size = child->Size();
    Vec2 position = child->AnchoredPosition();
    size[axis] = length;
    // Down is negative here: start 10, length 20 and a pivot of 0.5 give -10 - 20 * 0.5 = -20.
    position[axis] = axis == kAxisX ? start + length * child->Pivot().x : -start - length * (1 - child->Pivot().y);
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(size);
    child->SetAnchoredPosition(position);
  }
  placed[axis] = std::move(spans);
}

}  // namespace engine

#include "ui/layout/invert_safe_area.h"

namespace korvel {

void InvertSafeArea::OnAttached() {
  if (!parentSafeArea) parentSafeArea = GetNode().GetInParent<SafeArea>();
}

void InvertSafeArea::OnFirstFrame() {
  if (!parentSafeArea) return;
  parentSafeArea->onApplied.Add(this, &InvertSafeArea::Apply);
  Apply();
}

void InvertSafeArea::Apply() {
  Node& node = GetNode();
  const Node& panel = parentSafeArea->Panel();
  const Vec2 full = panel.Size() / (panel.AnchorMax() - panel.AnchorMin());
  if (useNormal) node.SetAnchors({0, 0}, {1, 1});
  node.SetOffsets(parentSafeArea->applyBottom ? -full * panel.AnchorMin() : node.OffsetMin(),
                  parentSafeArea->applyTop ? full * (Vec2(1) - panel.AnchorMax()) : node.OffsetMax());
  // The height goes to the width on purpose: a backdrop then overshoots both sides.
  if (!useNormal) node.SetSizeDelta(node.SizeDelta() + Vec2(node.Size().y, 0));
}

}  // namespace korvel

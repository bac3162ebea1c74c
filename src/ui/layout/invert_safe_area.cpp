/*
 * Recomputes a node's offsets from the anchors of the safe-area panel above it, on the first frame
 * and again whenever that area is applied.
 */
#include "ui/layout/invert_safe_area.h"

namespace korvel {

void InvertSafeArea::OnAttached() {
  if (!ParentSafeArea) ParentSafeArea = GetNode().GetInParent<SafeArea>();
}

void InvertSafeArea::OnFirstFrame() {
  if (!ParentSafeArea) return;
  ParentSafeArea->onApplied.Add(this, &InvertSafeArea::Apply);
  Apply();
}

void InvertSafeArea::Apply() {
  Node& node = GetNode();
  const Node& panel = ParentSafeArea->Panel();
  // The anchor span is the panel's share of its parent, so a panel 900 high with anchors from 0.1
  // to 1 gives 1000, and a bottom offset of -100.
  const Vec2 full = panel.Size() / (panel.AnchorMax() - panel.AnchorMin());
  if (useNormal) node.SetAnchors({0, 0}, {1, 1});
  node.SetOffsets(ParentSafeArea->applyBottom ? -full * panel.AnchorMin() : node.OffsetMin(),
                  ParentSafeArea->applyTop ? full * (Vec2(1) - panel.AnchorMax()) : node.OffsetMax());
  // The height goes to the width on purpose: a backdrop then overshoots both sides.
  if (!useNormal) node.SetSizeDelta(node.SizeDelta() + Vec2(node.Size().y, 0));
}

}  // namespace korvel

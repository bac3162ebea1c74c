/*
 * Finds the label's link under the pointer, tinting it on hover and opening it on a click.
 */
#include "ui/controls/open_hyper_link.h"

#include "core/device/link_url.h"
#include "engine/draw/label.h"
#include "engine/draw/screen.h"

namespace korvel {

void OpenHyperLink::OnAttached() { GetNode().Get<Label>()->hitTest = true; }

int OpenHyperLink::LinkAt(Vec2 screenPoint) const {
  const Vec2 point = ScreenToLocal(GetNode(), screenPoint);
  return GetNode().LocalRect().Contains(point) ? GetNode().Get<Label>()->LinkAt(point) : kNone;
}

void OpenHyperLink::OnLateFrame() {
  const int link = LinkAt(Input::PointerPosition());
  // The exchange stores the new link and yields the old one, so tinting happens only on a change,
  // including the change to kNone when the pointer leaves.
  if (std::exchange(pCurrentLink, link) != link && doesColorChangeOnHover)
    GetNode().Get<Label>()->TintLink(link, hoverColor);
}

void OpenHyperLink::OnPointerClick(const PointerEvent& event) {
  if (const int link = LinkAt(event.position); link != kNone) LinkUrl{GetNode().Get<Label>()->LinkId(link)}.Open();
}

}  // namespace korvel

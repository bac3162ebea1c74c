/*
 * Chooses between an icon and a copied view, and switches off the node of the one not chosen.
 */
#include "ui/rewards/icon_or_view.h"

namespace korvel {

void ShowIconOrView(Image* icon, const Sprite& sprite, Node* container, const Template& view, Ref<Node>& instance) {
  const bool showsView = container && view;
  // With no view to place and no sprite to put on an icon, everything stays as it was, an earlier
  // copy included.
  if (!showsView && !(icon && sprite)) return;
  if (container) container->SetActive(showsView);
  if (icon) icon->GetNode().SetActive(!showsView);
  if (!showsView) {
    icon->sprite = sprite;
    return;
  }
  if (instance) instance->DestroyNow();
  instance = PlaceView(view, *container);
}

Node& PlaceView(const Template& view, Node& container) {
  Node& copy = view.Instantiate(&container);
  // Overrides the position, scale and active state that the copy brings from its template.
  copy.SetLocalPosition({});
  copy.SetUniformScale(1);
  copy.SetActive(true);
  return copy;
}

}  // namespace korvel

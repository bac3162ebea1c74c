#pragma once

#include "core/prelude.h"
#include "engine/draw/image.h"

namespace korvel {

// Shows a copy of `view` in `container` if there are both, and else the sprite on `icon`. The copy replaces
// `instance`. Any of the parts may be absent.
void ShowIconOrView(Image* icon, const Sprite& sprite, Node* container, const Template& view, Ref<Node>& instance);

// An active copy of the view, in the middle of the container.
Node& PlaceView(const Template& view, Node& container);

}  // namespace korvel

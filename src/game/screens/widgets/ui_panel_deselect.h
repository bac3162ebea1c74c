#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/model/collection/collection_manager.h"

namespace brontel {

// A ground on which a tap lets go of the selected troop card.
class UIPanelDeselect : public Component, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent&) override { CollectionManager::Ins()->DeselectCard(); }

  FIELDS(UIPanelDeselect, (Component))
};

}  // namespace brontel

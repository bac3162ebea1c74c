/*
 * Finds drawers by name, and hides those not yet opened without animation on their first frame.
 */
#include "engine/flow/drawer.h"

namespace engine {

Ref<Drawer> Drawer::Find(std::string_view name) { return FindNamed(name, typeid(Drawer)).As<Drawer>(); }

void Drawer::OnFirstFrame() {
  if (IsHidden()) InstantHide();
}

}  // namespace engine

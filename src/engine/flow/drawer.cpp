#include "engine/flow/drawer.h"

#include "engine/scene/scene.h"

namespace engine {

Ref<Drawer> Drawer::Find(std::string_view name) {
  for (const Ref<Drawer>& drawer : FindAllInScene<Drawer>(Inactive::Include)) {
    if (drawer->Name() == name) return drawer;
  }
  return nullptr;
}

void Drawer::OnFirstFrame() {
  if (IsHidden()) InstantHide();
}

}  // namespace engine

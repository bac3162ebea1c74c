#include "engine/flow/view.h"

#include "engine/scene/scene.h"

namespace engine {

Ref<View> View::Find(std::string_view name) {
  for (const Ref<View>& view : FindAllInScene<View>(Inactive::Include)) {
    if (view->Name() == name) return view;
  }
  return nullptr;
}

void View::OnFirstFrame() {
  if (IsHidden()) startsHidden ? InstantHide() : InstantShow();
}

}  // namespace engine

/*
 * Finds views by name and settles, in the first frame, those still hidden.
 */
#include "engine/flow/view.h"

namespace engine {

Ref<View> View::Find(std::string_view name) { return FindNamed(name, typeid(View)).As<View>(); }

void View::OnFirstFrame() {
  if (IsHidden()) startsHidden ? InstantHide() : InstantShow();
}

}  // namespace engine

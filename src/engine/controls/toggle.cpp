/*
 * Flips a stored state on each click of the node's Button, shows it through the Progressor, and
 * raises `onChanged` after such a flip but not after SetOn.
 */
#include "engine/controls/toggle.h"

#include "engine/controls/button.h"
#include "engine/controls/progressor.h"

namespace engine {

void Toggle::AddRequiredComponents(Node& node) {
  node.GetOrAdd<Button>();
  node.GetOrAdd<Progressor>();
}

void Toggle::OnAttached() {
  GetNode().Get<Button>()->onClick.Add(this, &Toggle::Flip);
  GetNode().Get<Progressor>()->InstantSetProgress(on ? 1 : 0);
}

void Toggle::SetOn(bool value) {
  on = value;
  GetNode().Get<Progressor>()->SetProgress(on ? 1 : 0);
}

void Toggle::Flip() {
  SetOn(!on);
  onChanged(on);
}

}  // namespace engine

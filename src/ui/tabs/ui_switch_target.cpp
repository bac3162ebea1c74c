/*
 * Writes the state to the node's image colour, sprite or label whenever the base's SetOn calls
 * Show.
 */
#include "ui/tabs/ui_switch_target.h"

#include "engine/draw/image.h"
#include "engine/draw/label.h"

namespace korvel {

void UISwitchColorTarget::Show() const { GetNode().Get<Image>()->color = On() ? on : off; }

void UISwitchImageTarget::Show() const { GetNode().Get<Image>()->sprite = On() ? on : off; }

void UISwitchTextTarget::Show() const {
  if (const Ref<Label> label = GetNode().Get<Label>()) label->SetTerm(On() ? on : off);
}

}  // namespace korvel

/*
 * Shows a tab's selection on its parts, and blocks the button of the tab already selected.
 */
#include "ui/tabs/ui_tab_item.h"

namespace korvel {

void UITabItem::SetSelected(bool value) {
  selected = value;
  button->SetInteractable(!selected);
  if (switcher) switcher->SetOn(selected);
  if (progressor) progressor->SetValue(selected ? 1 : 0);
  OnSelectionChanged(selected);
}

}  // namespace korvel

/*
 * Steps through the nodes on each click, wrapping at the end, and reports the new value through
 * `onChanged`; the initial value is set without that event.
 */
#include "ui/controls/ui_radio_button.h"

#include "engine/controls/button.h"
#include "engine/draw/label.h"

namespace korvel {

int UIRadioButton::GetIndex(int nodeValue) const {
  const auto found = std::ranges::find(nodes, nodeValue, &RadioNode::value);
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

void UIRadioButton::SetIndex(int nodeIndex) {
  value = nodes.at(nodeIndex).value;
  displayValue = nodes[nodeIndex].name;
  GetNode().Get<Button>()->GetLabel()->SetTerm(displayValue);
}

void UIRadioButton::OnClick() {
  if (nodes.empty()) return;
  // With three nodes, index 2 becomes 3 % 3 = 0.
  index = (index + 1) % static_cast<int>(nodes.size());
  SetIndex(index);
  onChanged(value);
}

void UIRadioButton::OnFirstFrame() {
  // An unknown default gives -1, which is raised to the first node.
  if (!nodes.empty()) SetIndex(std::max(GetIndex(defaultValue), 0));
  GetNode().Get<Button>()->onClick.Add(this, &UIRadioButton::OnClick);
}

}  // namespace korvel

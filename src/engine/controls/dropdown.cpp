/*
 * A click on the node's button rebuilds the list from the options and shows it; choosing an item
 * hides it, then updates the caption and raises the event if the choice is new.
 */
#include "engine/controls/dropdown.h"

#include "engine/controls/button.h"
#include "engine/draw/label.h"

namespace engine {

void Dropdown::OnAttached() {
  GetNode().GetOrAdd<Button>().onClick.Add(this, &Dropdown::Open);
  ShowCaption();
}

void Dropdown::ClearOptions() {
  options.clear();
  selectedIndex = 0;
  ShowCaption();
}

void Dropdown::AddOption(std::string option) {
  options.push_back(std::move(option));
  ShowCaption();
}

void Dropdown::Open() {
  // Items of the last opening go first, or the options would pile up.
  for (const Ref<Node>& item : items->Children()) item->DestroyNow();
  for (int index = 0; index < std::ssize(options); ++index) {
    Button& item = itemTemplate.Instantiate<Button>(items);
    item.GetNode().name = fmt::format("Option{}", index);
    item.GetLabel()->SetText(options[index]);
    item.onClick.Add(this, [this, index] { Choose(index); });
  }
  list->SetActive(true);
}

void Dropdown::Choose(int index) {
  Close();
  // Stores the new index and compares the old one: choosing the current option just closes the
  // list.
  if (std::exchange(selectedIndex, index) == index) return;
  ShowCaption();
  onValueChanged(index);
}

void Dropdown::ShowCaption() {
  // With no options the index is still 0, so the range check leaves the caption blank.
  caption->SetText(selectedIndex >= 0 && selectedIndex < std::ssize(options) ? options[selectedIndex] : "");
}

}  // namespace engine

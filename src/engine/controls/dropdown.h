#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_event.h"
#include "engine/scene/template.h"

namespace engine {

class Label;

// One choice out of several: the Button of its node opens the list.
class Dropdown : public Component {
 public:
  const std::vector<std::string>& Options() const { return options; }
  void ClearOptions();
  void AddOption(std::string option);
  int SelectedIndex() const { return selectedIndex; }

  void Open();
  void Close() { list->SetActive(false); }

  void OnAttached() override;
  void OnDisabled() override { Close(); }

  Ref<Label> caption;
  // Active while the dropdown is open.
  Ref<Node> list;
  // Gets one copy of `itemTemplate`, a button with a label, for each option.
  Ref<Node> items;
  Template itemTemplate;
  SceneEvent<int> onValueChanged;

 private:
  void Choose(int index);
  void ShowCaption();

  std::vector<std::string> options;
  int selectedIndex = 0;

  FIELDS(Dropdown, (Component), options, selectedIndex, caption, list, items, itemTemplate, onValueChanged)
};

}  // namespace engine

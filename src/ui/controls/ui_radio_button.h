#pragma once

#include <vector>

#include "core/prelude.h"

namespace korvel {

struct RadioNode {
  std::string name;  // May be a term.
  int value = 0;

  FIELDS(RadioNode, (), name, value)
};

// A button that steps through a list of values.
class UIRadioButton : public Component {
 public:
  int Value() const { return value; }
  const std::string& DisplayValue() const { return displayValue; }
  // -1 if no node has that value.
  int GetIndex(int nodeValue) const;
  void SetIndex(int nodeIndex);
  void OnClick();

  void OnFirstFrame() override;

  int defaultValue = 0;
  std::vector<RadioNode> nodes;
  SceneEvent<int> onChanged;

 private:
  // Clicks count on from the first node, whichever is the default.
  int index = 0;
  int value = 0;
  std::string displayValue;

  FIELDS(UIRadioButton, (Component), defaultValue, nodes, onChanged)
};

}  // namespace korvel

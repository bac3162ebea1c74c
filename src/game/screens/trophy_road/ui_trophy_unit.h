#pragma once

#include "core/prelude.h"
#include "engine/draw/label.h"

namespace brontel {

// The user's trophies as a plain number.
class UITrophyUnit : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void UpdateUI() const;

  Ref<Label> valueText;

  FIELDS(UITrophyUnit, (Component), valueText)
};

}  // namespace brontel

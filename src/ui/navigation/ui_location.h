#pragma once

#include "content/typed_ids.h"
#include "core/prelude.h"

namespace korvel {

// Tells the offers that the player is at this place for as long as it is enabled.
class UILocation : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  LocationId location;

  FIELDS(UILocation, (Component), location)
};

}  // namespace korvel

#pragma once

#include "core/prelude.h"
#include "engine/controls/button.h"

namespace korvel {

// What an offer needs of the button that shows rewarded adverts.
class RewardAdsSource {
 public:
  virtual ~RewardAdsSource() = default;

  virtual Button& GetButton() const = 0;
  virtual Event<>& RewardedEvent() = 0;
  virtual Event<>& CanceledEvent() = 0;
};

}  // namespace korvel

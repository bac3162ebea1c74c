#pragma once

#include <string>

#include "core/prelude.h"

namespace brontel {

// Gives the room that a screen leaves for the banner back to it, once the player has bought the adverts off.
class UIBannerAds : public Component {
 public:
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void HandlePurchase(const std::string& productId);
  void HandleBanner();

  // Loses its size delta and offset, so one that stretches then fills its parent.
  Ref<Node> layoutRect;
  // Its own node goes too.
  bool isBanner = true;

  FIELDS(UIBannerAds, (Component), layoutRect, isBanner)
};

}  // namespace brontel

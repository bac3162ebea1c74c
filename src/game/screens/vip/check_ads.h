#pragma once

#include "game/model/boot/ads_boot_step.h"

namespace brontel {

// Follows the Vip stat: 1 switches off all adverts but the rewarded ones. So they are, too, until the first forced
// check.
class CheckAds : public Component, public AdvertSwitch {
 public:
  static Ref<CheckAds> Ins() { return *instance; }

  void CheckVip(bool forceEnableCheckAds) override;

  void OnAttached() override { *instance = this; }
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnCheckVip();
  static void HideAds();
  static void ShowAds();

  static inline WorldLocal<Ref<CheckAds>> instance;

  bool EnableCheckAds = false;

  FIELDS(CheckAds, (Component))
};

}  // namespace brontel

#pragma once

#include "facades/boot_step.h"

namespace brontel {

// Turns the adverts on or off by the user's Vip stat.
class AdvertSwitch {
 public:
  virtual ~AdvertSwitch() = default;
  virtual void CheckVip(bool force) = 0;
};

// Lets the scene's advert switch go to work, once the user's data is there.
class AdsBootStep : public BootStep {
 public:
  std::string ToString() const override { return ""; }

 protected:
  void OnStep() override;

  FIELDS(AdsBootStep, (BootStep))
};

}  // namespace brontel

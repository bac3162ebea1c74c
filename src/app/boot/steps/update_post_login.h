#pragma once

#include "facades/boot_step.h"

namespace korvel {

// Starts what needs the player's records: the sound switches, purchases, the update check and the adverts' level gate.
class UpdatePostLogin : public BootStep {
 public:
  std::string ToString() const override { return "Update Post Login"; }
  // Sends the "Level" stat, if there is one, with every analytics event from now on.
  static void UpdateLevelTrackingParam();

 protected:
  void OnStep() override;

  FIELDS(UpdatePostLogin, (BootStep))
};

}  // namespace korvel

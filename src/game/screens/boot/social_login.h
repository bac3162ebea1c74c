#pragma once

#include "facades/boot_step.h"

namespace brontel {

// After the sign-in: takes the account's id into the player's data and, the first time, gives the player a name.
class SocialLogin : public BootStep {
 protected:
  void OnStep() override;

  FIELDS(SocialLogin, (BootStep))
};

}  // namespace brontel

#pragma once

#include "facades/boot_step.h"

namespace korvel {

// Connects the player's records to each other, and counts the login.
class UpdateUserLogin : public BootStep {
 public:
  std::string ToString() const override { return "Update User Login"; }

 protected:
  void OnStep() override;

  FIELDS(UpdateUserLogin, (BootStep))
};

}  // namespace korvel

#pragma once

#include "facades/boot_step.h"

namespace korvel {

// Binds the player's records to their cloud document, and reads or creates it. The boot never goes on without it.
class SyncRemoteData : public BootStep {
 public:
  std::string ToString() const override { return "Sync Remote Data"; }

 protected:
  void OnStep() override;

 private:
  bool recordsAreBound = false;

  FIELDS(SyncRemoteData, (BootStep))
};

}  // namespace korvel

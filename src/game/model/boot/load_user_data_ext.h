#pragma once

#include "facades/boot_step.h"

namespace brontel {

// Puts the game's core system into the scene.
class LoadUserDataExt : public BootStep {
 public:
  std::string ToString() const override { return "TXT_PREPARE_GAME_SYSTEM"; }

 protected:
  void OnStep() override;

 private:
  Template ObjCoreSystem;

  FIELDS(LoadUserDataExt, (BootStep), ObjCoreSystem)
};

}  // namespace brontel

#pragma once

#include "facades/boot_step.h"

namespace korvel {

// Takes the device's culture for numbers, starts analytics and asks for consent. It completes at once; the answer then
// starts the cloud back end, and that starts remote configuration, adverts and notifications.
class SystemBoot : public BootStep {
 public:
  SystemBoot() { calledOnce = true; }

  std::string ToString() const override { return "System Boot"; }
  void PostInit();

 protected:
  void OnStep() override;
  // A subclass that answers true asks for consent in its own way, and then calls PostInit.
  virtual bool CustomRequestConsentInfo() { return false; }

 private:
  static void TakeDeviceCulture();
  static void FixThaiCalendar();
  static void FixFloatParse();
  void OnUpdateConsentCompleted();
  void OnFirebaseInitialized();

  // The back end was started elsewhere, and is only announced here.
  bool alreadyInitFirebase = false;

  FIELDS(SystemBoot, (BootStep), alreadyInitFirebase)
};

}  // namespace korvel

#pragma once

#include "ui/screens/base_popup.h"

namespace brontel {

// Covers the screen while the store is at work.
class ProcessingSystemPopup : public BasePopup {
 public:
  // The one that is up already, if there is one.
  static Ref<ProcessingSystemPopup> Show();
  static void Dismiss();

  void OnHide() override;

 private:
  static inline WorldLocal<Ref<ProcessingSystemPopup>> Ins;

  FIELDS(ProcessingSystemPopup, (BasePopup))
};

}  // namespace brontel

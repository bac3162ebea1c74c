#pragma once

#include <string>

#include "core/prelude.h"

namespace brontel {

struct IAPEventMessage {
  // With the store's product id, after the package's rewards are granted.
  static inline WorldLocal<Event<const std::string&>> OnPurchaseDone;
  // The cover of a completed purchase has been dismissed.
  static inline WorldLocal<Event<>> OnHideIAPPopup;
};

}  // namespace brontel

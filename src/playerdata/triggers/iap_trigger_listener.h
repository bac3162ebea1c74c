#pragma once

#include "content/typed_ids.h"
#include "core/prelude.h"

namespace korvel {

// Base of a component that shows the offers of triggers. It listens while it is enabled.
class IAPTriggerListener : public Component {
 public:
  virtual void OnIAPTrigger(const IAPPackageId& packageId) = 0;

  void OnEnabled() override;
  void OnDisabled() override;

  FIELDS(IAPTriggerListener, (Component))
};

}  // namespace korvel

#pragma once

#include "core/prelude.h"
#include "engine/flow/popup.h"
#include "ui/screens/params.h"

namespace korvel {

// What popups, toasts and tooltips share: a component on the root of a popup's template.
class PopupComponent : public Component {
 public:
  virtual void SetParams(const Params& /*parameters*/) {}
  void Hide() { GetPopup().Hide(); }
  Popup& GetPopup() const { return *GetNode().Get<Popup>(); }

  // Run when hiding has finished.
  Handler<> onHide;

 protected:
  // Throws NullReferenceError "<kind> <name> does not exist!".
  static Popup& Create(std::string_view kind, const std::string& name);

  FIELDS(PopupComponent, (Component))
};

}  // namespace korvel

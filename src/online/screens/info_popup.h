#pragma once

#include "engine/draw/label.h"
#include "ui/screens/base_popup.h"

namespace korvel {

// One line of news and a button to close it.
class InfoPopup : public BasePopup {
 public:
  static Ref<InfoPopup> Show(std::string text);

  void SetParams(const Params& parameters) override;

 private:
  Ref<Label> infoText;

  FIELDS(InfoPopup, (BasePopup), infoText)
};

}  // namespace korvel

#include "online/screens/info_popup.h"

namespace korvel {

Ref<InfoPopup> InfoPopup::Show(std::string text) {
  return ShowWithParamsAndMethod<InfoPopup>("Info", PopupShowMethod::NO_QUEUE, {std::move(text)});
}

void InfoPopup::SetParams(const Params& parameters) { infoText->SetText(std::any_cast<std::string>(parameters.at(0))); }

}  // namespace korvel

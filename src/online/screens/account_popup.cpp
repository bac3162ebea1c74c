#include "online/screens/account_popup.h"

#include "core/text/string_ext.h"
#include "engine/tween/tweens.h"

namespace korvel {
namespace {

constexpr float kErrorSeconds = 3;

}  // namespace

void AccountPopup::SetError(std::string_view term) {
  errorDT.Kill();
  errorText->SetText(StringExt::ToLocalized(term));
  errorDT = tween::After(this, kErrorSeconds, [this] { ClearError(); }).InRealTime();
}

void AccountPopup::ClearError() { errorText->SetText(""); }

Ref<InfoPopup> AccountPopup::Inform(std::string_view term) { return InfoPopup::Show(StringExt::ToLocalized(term)); }

void AccountPopup::InformAndLeave(std::string_view term) {
  Inform(term)->onHide = {this, [this] { Hide(); }};
}

}  // namespace korvel

/*
 * Two components that ask the desktop to open what their field holds, one a web link and the other
 * a mail address.
 */
#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/device/desktop.h"

namespace brontel {

class UIPrivacyPolicyButton : public Component {
 public:
  void OpentPrivacyPolicyLink() { platform::Desktop::Ins().OpenUrl(privacyPolicyLink); }

 private:
  std::string privacyPolicyLink;

  FIELDS(UIPrivacyPolicyButton, (Component), privacyPolicyLink)
};

class UISupportMailButton : public Component {
 public:
  // The scheme is added here, so supportEmail holds the bare address.
  void OpenSupportEmailLink() { platform::Desktop::Ins().OpenUrl("mailto:" + supportEmail); }

 private:
  std::string supportEmail;

  FIELDS(UISupportMailButton, (Component), supportEmail)
};

}  // namespace brontel

#pragma once

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "online/screens/info_popup.h"

namespace korvel {

// What the e-mail account forms share: a line for mistakes in the form, and a popup for the service's answer.
class AccountPopup : public BasePopup {
 protected:
  static constexpr int kMinPasswordLength = 6;

  // Shows the term for a few seconds.
  void SetError(std::string_view term);
  void ClearError();
  static Ref<InfoPopup> Inform(std::string_view term);
  // This popup goes when the news has been read.
  void InformAndLeave(std::string_view term);
  // Gives false in place of the task's error.
  template <class T>
  static Task<bool> Succeeds(Task<T> task) {
    try {
      co_await task;
      co_return true;
    } catch (const std::exception&) {
      co_return false;
    }
  }

 private:
  Ref<Label> errorText;
  Tween errorDT;

  FIELDS(AccountPopup, (BasePopup), errorText)
};

}  // namespace korvel

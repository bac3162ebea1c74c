#pragma once

#include <vector>

#include "game/screens/settings/ui_language_ext_button.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// Lists the configured languages. Choosing one switches the texts at once and stores it with the player.
class LanguagePopup : public BasePopup {
 public:
  // The one that is up already, if there is one.
  static Ref<LanguagePopup> Show();

  void OnShow() override { LoadLanguages(); }
  void OnHide() override;

 private:
  void LoadLanguages();
  void OnChangeLanguage(UILanguageExtButton& row);

  static inline WorldLocal<Ref<LanguagePopup>> Ins;

  Ref<Node> parentBtn;
  Template templateBtn;
  std::vector<Ref<UILanguageExtButton>> lstLanguageButtons;

  FIELDS(LanguagePopup, (BasePopup), parentBtn, templateBtn)
};

// Puts the language list in the place of every other popup.
class ButtonOpenLanguagePopup : public Component {
 public:
  void OnClick();

  FIELDS(ButtonOpenLanguagePopup, (Component))
};

}  // namespace brontel

#pragma once

#include "content/config/global_config.h"
#include "engine/controls/button.h"
#include "engine/draw/label.h"
#include "ui/lists/base_ui_data.h"

namespace brontel {

// One row of the language list.
class UILanguageExtButton : public BaseUIData<Language> {
 public:
  void SetData(const Language& data) override;
  const Language& GetLanguage() const { return language; }
  bool Selected() const { return selected; }
  void SetSelected(bool value);

  void OnFirstFrame() override;

  Handler<UILanguageExtButton&> onClick;

 private:
  Ref<Button> button;
  // Shown while this is the player's language.
  Ref<Node> highlightNode;
  Ref<Label> txtLabel;
  // For a name that is not a term.
  bool forceUpperCase = false;
  bool selected = false;
  Language language;

  FIELDS(UILanguageExtButton, (BaseUIData), button, highlightNode, txtLabel, forceUpperCase)
};

}  // namespace brontel

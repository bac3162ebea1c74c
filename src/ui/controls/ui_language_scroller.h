/*
 * Declares a language picker: list widgets that each hold one language and a click handler, and a
 * scroller that binds them to a container and keeps choosing a button apart from confirming the
 * choice.
 */
#pragma once

#include "content/config/global_config.h"
#include "engine/controls/button.h"
#include "engine/draw/label.h"
#include "ui/lists/ui_list_container.h"

namespace korvel {

class UILanguageButton : public BaseUIData<Language> {
 public:
  const Language& GetLanguage() const { return language; }
  void SetData(const Language& data) override;
  bool Selected() const { return _selected; }
  void SetSelected(bool value);

  void OnFirstFrame() override;

  Ref<Button> button;
  Ref<Label> nameText;
  Ref<Node> highlightNode;
  // Gets the button itself, so a handler can read GetLanguage from it.
  Handler<UILanguageButton&> onClick;

 private:
  Language language;
  bool _selected = false;

  FIELDS(UILanguageButton, (BaseUIData), button, nameText, highlightNode)
};

// The configured languages, the saved one first. A choice takes effect when it is confirmed.
class UILanguageScroller : public Component {
 public:
  void OnLanguageSelected(UILanguageButton& chosen);
  void Confirm();

  void OnFirstFrame() override;

  Ref<Node> container;

 private:
  // Copies the container's first widget when it needs more, so `container` must hold one
  // UILanguageButton before a non-empty list is bound.
  UIListContainer<Language, UILanguageButton> listContainer;
  Ref<UILanguageButton> newLanguageButton;
  Ref<UILanguageButton> selectedButton;

  FIELDS(UILanguageScroller, (Component), container)
};

}  // namespace korvel

#pragma once

#include "engine/controls/button.h"
#include "engine/controls/progressor.h"
#include "ui/tabs/ui_switcher.h"

namespace korvel {

// The page of a tab.
class UITabContent : public Component {
 public:
  void Show(bool visible) { GetNode().SetActive(visible); }

  FIELDS(UITabContent, (Component))
};

// One button of a tab bar. All its parts but the button are optional.
class UITabItem : public Component {
 public:
  // That of its page's node, or empty.
  std::string Name() const { return tabContent ? tabContent->GetNode().name : ""; }
  bool Selected() const { return selected; }
  void SetSelected(bool value);
  void InvokeClick() { OnClick(); }

  void OnFirstFrame() override { button->onClick.Add(this, &UITabItem::OnClick); }
  virtual void OnClick() { onClick(*this); }
  virtual void OnSelectionChanged(bool /*selected*/) {}

  Ref<Button> button;
  Ref<UITabContent> tabContent;
  Ref<Progressor> progressor;
  Ref<UISwitcher> switcher;
  // Set by the bar.
  Handler<UITabItem&> onClick;

 private:
  bool selected = false;

  FIELDS(UITabItem, (Component), button, tabContent, progressor, switcher)
};

}  // namespace korvel

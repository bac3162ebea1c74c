#pragma once

#include <vector>

#include "ui/tabs/ui_tab_item.h"

namespace korvel {

// A tab bar: it shows the page of the selected item, hides the others and slides a cursor onto the item.
class UITab : public Component {
 public:
  // The active items below `labelContainer`, as they were when first asked for.
  const std::vector<Ref<UITabItem>>& TabItems();
  Ref<UITabItem> TabItem(std::string_view name);
  Ref<UITabItem> TabItem(int index) { return TabItems().at(index); }

  // Absent, and index 0, before the first selection.
  Ref<UITabContent> CurrTabContent() const { return currTabContent; }
  Ref<UITabItem> CurrTabItem() const { return currTabItem; }
  int CurrTabIndex() const { return currTabIndex; }

  // An index outside the list is ignored; an unknown name and a null item throw.
  void FocusTab(int index);
  void FocusTab(const std::string& name) { FocusTab(TabItem(name).Get()); }
  virtual void FocusTab(UITabItem* item) { SetFocusTab(item); }
  virtual void SetFocusTab(UITabItem* item);

  virtual void AddTab(UITabItem& item, UITabContent* content);
  // Reads the items from `labelContainer` again.
  virtual void UpdateListTab();

  void OnAttached() override { BindItems(); }
  void OnFirstFrame() override;
  void OnFrame() override;

  int defaultIndex = 0;
  Ref<Node> labelContainer;
  Ref<Node> cursor;
  float scrollDuration = 0.5f;
  Event<UITabItem&> onTabSelected;

 protected:
  // Throws for null, and gives -1 for an item of another bar.
  int IndexOf(const UITabItem* item);
  // Changes the selection, and leaves the pages as they are.
  void Select(UITabItem& item);
  void MoveCursorTo(const UITabItem& item);

 private:
  void BindItems();
  void Bind(UITabItem& item);

  std::vector<Ref<UITabItem>> _tabItems;
  Ref<UITabContent> currTabContent;
  Ref<UITabItem> currTabItem;
  int currTabIndex = 0;

  Ref<Node> cursorTarget;
  float cursorAnimDt = 0;
  Vec2 cursorSize;
  Vec2 cursorPosition;

  FIELDS(UITab, (Component), defaultIndex, labelContainer, cursor, scrollDuration)
};

}  // namespace korvel

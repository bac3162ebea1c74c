/*
 * Keeps one tab selected and its page visible. Bind routes an item's click to the virtual
 * FocusTab, where a subclass can step in, and from there to SetFocusTab, which swaps the pages,
 * reports the selection and starts the cursor. OnFrame then carries the cursor to the item.
 */
#include "ui/tabs/ui_tab.h"

namespace korvel {

const std::vector<Ref<UITabItem>>& UITab::TabItems() {
  // An empty list is read again at the next call, which is why UpdateListTab only has to clear it.
  if (_tabItems.empty()) _tabItems = labelContainer->GetAllInChildren<UITabItem>();
  return _tabItems;
}

Ref<UITabItem> UITab::TabItem(std::string_view name) {
  const auto found = std::ranges::find(TabItems(), name, [](const auto& item) { return item->Name(); });
  return found == TabItems().end() ? nullptr : *found;
}

int UITab::IndexOf(const UITabItem* item) {
  if (!item) throw NullReferenceError("TabItem is null");
  const auto found = std::ranges::find(TabItems(), item, &Ref<UITabItem>::Get);
  return found == TabItems().end() ? -1 : static_cast<int>(found - TabItems().begin());
}

void UITab::FocusTab(int index) {
  if (index >= 0 && index < std::ssize(TabItems())) FocusTab(TabItem(index).Get());
}

void UITab::SetFocusTab(UITabItem* item) {
  if (!item) throw NullReferenceError("TabItem is null");
  if (item == currTabItem) return;
  // Must precede Select, which replaces currTabContent with the new page.
  if (currTabContent) currTabContent->Show(false);
  Select(*item);
  if (currTabContent) currTabContent->Show(true);
  onTabSelected(*item);
  MoveCursorTo(*item);
}

void UITab::Select(UITabItem& item) {
  if (currTabItem) currTabItem->SetSelected(false);
  currTabIndex = IndexOf(&item);
  currTabItem = item;
  item.SetSelected(true);
  currTabContent = item.tabContent;
}

void UITab::AddTab(UITabItem& item, UITabContent* content) {
  item.tabContent = content;
  Bind(item);
  _tabItems.emplace_back(item);
}

void UITab::UpdateListTab() {
  _tabItems.clear();
  BindItems();
}

void UITab::BindItems() {
  for (const Ref<UITabItem>& item : TabItems()) Bind(*item);
}

void UITab::Bind(UITabItem& item) {
  item.onClick = {this, [this](UITabItem& clicked) { FocusTab(&clicked); }};
  // The page is compared, so a rebuilt list finds its selected tab again. An item without a page
  // does not match an absent current page.
  item.SetSelected(item.tabContent && item.tabContent == currTabContent);
  if (item.tabContent && !item.Selected()) item.tabContent->Show(false);
}

void UITab::OnFirstFrame() {
  // A page chosen before the first frame is kept. Otherwise a defaultIndex outside the list makes
  // at() throw.
  if (!currTabContent) SetFocusTab(TabItem(defaultIndex));
}

void UITab::MoveCursorTo(const UITabItem& item) {
  if (!cursor) return;
  cursorTarget = item.GetNode();
  cursorAnimDt = 0;
  // Starts from where the cursor is now, so a selection made during its travel causes no jump.
  cursorSize = cursor->Size();
  cursorPosition = cursor->Position();
}

// After its travel the cursor goes on following the item.
void UITab::OnFrame() {
  if (!cursor || !cursorTarget) return;
  cursorAnimDt += DeltaTime();
  // The comparison also covers a scrollDuration of 0, which would otherwise divide by zero.
  const float t = cursorAnimDt >= scrollDuration ? 1 : cursorAnimDt / scrollDuration;
  cursor->SetSize(Lerp(cursorSize, cursorTarget->Size(), t));
  cursor->SetPosition(Lerp(cursorPosition, cursorTarget->Position(), t));
}

}  // namespace korvel

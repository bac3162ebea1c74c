#pragma once

#include <functional>
#include <vector>

#include "ui/lists/base_ui_data.h"

namespace korvel {

// Keeps one widget UI for each element T below a node: it reuses those that are there and copies a template for the
// rest.
template <class T, class UI>
class ListBinding {
 public:
  using UpdatedCallback = std::function<void(UI&)>;
  using ItemCallback = std::function<void(const T&, UI&, int)>;

  virtual ~ListBinding() = default;

  // The elements of the last binding.
  const std::vector<T>& List() const { return elements; }
  // In the order of the container. Left-over widgets are still listed: hidden, or absent if they were destroyed.
  const std::vector<Ref<UI>>& UIList() const { return uiList; }

  // Leaves the filling to the callback. It looks for widgets only the first time, and only for visible ones.
  void SetList(Node* container, const std::vector<T>& list, const ItemCallback& callback) {
    std::erase(uiList, nullptr);
    if (uiList.empty()) uiList = container->GetAllInChildren<UI>();
    for (int index = 0; index < std::ssize(list); ++index) {
      if (index >= std::ssize(uiList)) uiList.emplace_back(DefaultTemplate().template Instantiate<UI>(container));
      uiList[index]->GetNode().SetActive(true);
      callback(list[index], *uiList[index], index);
    }
    CheckRedundant(list.size());
  }

  // Left-over widgets are destroyed instead of hidden.
  bool destroyRedundant = false;
  // Every element gets a fresh widget.
  bool replaceTemplate = false;

 protected:
  // Takes its own copy of the list, because a widget may change the original.
  void Bind(Node* container, std::vector<T> list, const UpdatedCallback& onUpdated) {
    uiList.clear();
    if (!container) return;
    uiList = container->GetAllInChildren<UI>(Inactive::Include);
    elements = list;
    std::vector<Ref<UI>> oldUIList;
    for (int index = 0; index < std::ssize(list); ++index) {
      const Ref<UI> widget = replaceTemplate ? UpdateItemWithReplaceTemplate(*container, list[index], index, oldUIList)
                                             : UpdateItem(*container, list[index], index);
      if (onUpdated && widget) onUpdated(*widget);
    }
    for (const Ref<UI>& old : oldUIList) old->GetNode().DestroyNow();
    CheckRedundant(list.size());
  }

  virtual Template GetTemplate(const T& /*element*/, int /*index*/) const { return DefaultTemplate(); }
  virtual Template DefaultTemplate() const = 0;
  virtual bool KeepsFirstWidget() const = 0;

 private:
  Ref<UI> UpdateItem(Node& container, const T& element, int index) {
    if (index >= std::ssize(uiList))
      uiList.emplace_back(GetTemplate(element, index).template Instantiate<UI>(&container));
    const Ref<UI> widget = uiList[index];
    widget->GetNode().SetActive(true);
    widget->SetData(element);
    return widget;
  }

  Ref<UI> UpdateItemWithReplaceTemplate(Node& container, const T& element, int index, std::vector<Ref<UI>>& oldUIList) {
    const Ref<UI> widget = GetTemplate(element, index).template Instantiate<UI>(&container);
    if (index < std::ssize(uiList)) {
      oldUIList.push_back(std::exchange(uiList[index], widget));
      widget->GetNode().SetActive(true);
    } else {
      uiList.push_back(widget);
    }
    widget->SetData(element);
    return widget;
  }

  void CheckRedundant(std::size_t used) {
    for (std::size_t index = used; index < uiList.size(); ++index) {
      Node& node = uiList[index]->GetNode();
      destroyRedundant && !(index == 0 && KeepsFirstWidget()) ? node.DestroyNow() : node.SetActive(false);
    }
  }

  std::vector<T> elements;
  std::vector<Ref<UI>> uiList;

  FIELDS(ListBinding, (), destroyRedundant, replaceTemplate)
};

}  // namespace korvel

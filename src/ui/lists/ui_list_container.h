#pragma once

#include "ui/lists/list_binding.h"

namespace korvel {

// A field of a screen. Its template is the first widget in the container, so author one there.
template <class T, class UI>
class UIListContainer : public ListBinding<T, UI> {
  using Binding = ListBinding<T, UI>;

 public:
  using Binding::SetList;

  // Without a container nothing is bound.
  void SetList(Node* container, std::vector<T> list, const typename Binding::UpdatedCallback& onUpdated = nullptr) {
    this->Bind(container, std::move(list), onUpdated);
  }

 protected:
  Template DefaultTemplate() const override { return this->UIList().at(0)->GetNode(); }
  bool KeepsFirstWidget() const override { return true; }

  FIELDS(UIListContainer, (Binding))
};

}  // namespace korvel

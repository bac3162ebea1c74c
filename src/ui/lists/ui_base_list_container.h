#pragma once

#include "ui/lists/list_binding.h"

namespace korvel {

// A list as a component, with a container of its own and a template outside that container.
template <class T, class UI>
class UIBaseListContainer : public Component, public ListBinding<T, UI> {
  using Binding = ListBinding<T, UI>;

 public:
  using Binding::SetList;

  void SetList(std::vector<T> list, const typename Binding::UpdatedCallback& onUpdated = nullptr) {
    this->Bind(container, std::move(list), onUpdated);
  }

  Ref<Node> container;
  Template template_;

 protected:
  Template DefaultTemplate() const override { return template_; }
  bool KeepsFirstWidget() const override { return false; }

  FIELDS(UIBaseListContainer, (Component, Binding), container, template_)
};

}  // namespace korvel

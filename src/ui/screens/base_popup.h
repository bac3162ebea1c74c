#pragma once

#include "ui/screens/popup_component.h"

namespace korvel {

enum class PopupShowMethod {
  QUEUE,
  NO_QUEUE,
  QUEUE_EMPTY,  // Goes into the queue only once that is empty.
};

// Base of the popups that are opened by name. Each opener makes a new one, and throws for an unknown name.
class BasePopup : public PopupComponent {
 public:
  static Ref<Popup> Show(const std::string& name, PopupShowMethod method = PopupShowMethod::QUEUE);
  static Ref<Popup> ShowWithParams(const std::string& name, const Params& parameters);
  static Ref<Popup> ShowWithParamsAndMethod(const std::string& name, PopupShowMethod method, const Params& parameters);

  // The same, giving the T on the popup's node.
  template <class T>
  static Ref<T> Show(const std::string& name, PopupShowMethod method = PopupShowMethod::QUEUE) {
    return Show(name, method)->GetNode().Get<T>();
  }
  template <class T>
  static Ref<T> ShowWithParams(const std::string& name, const Params& parameters) {
    return ShowWithParams(name, parameters)->GetNode().Get<T>();
  }
  template <class T>
  static Ref<T> ShowWithParamsAndMethod(const std::string& name, PopupShowMethod method, const Params& parameters) {
    return ShowWithParamsAndMethod(name, method, parameters)->GetNode().Get<T>();
  }

  // Binds the four hooks below, so an override calls it first.
  void OnAttached() override;
  virtual void OnShow() {}
  virtual void OnShowDone() {}
  virtual void OnWillHide() {}
  virtual void OnHide() { onHide(); }

  FIELDS(BasePopup, (PopupComponent))
};

}  // namespace korvel

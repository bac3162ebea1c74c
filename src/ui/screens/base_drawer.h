#pragma once

#include "core/prelude.h"
#include "engine/flow/drawer.h"
#include "ui/screens/params.h"

namespace korvel {

// Base of the panels that slide in by name and may close by themselves.
class BaseDrawer : public Component {
 public:
  // An unknown name is logged and gives nothing.
  static Ref<Drawer> Open(const std::string& name);
  static Ref<Drawer> OpenWithParams(const std::string& name, const Params& parameters);

  template <class T>
  static Ref<T> Open(const std::string& name) {
    return ComponentOf<T>(Open(name));
  }
  template <class T>
  static Ref<T> OpenWithParams(const std::string& name, const Params& parameters) {
    return ComponentOf<T>(OpenWithParams(name, parameters));
  }

  void Close() { GetDrawer().Hide(); }
  Drawer& GetDrawer() const { return *GetNode().Get<Drawer>(); }

  void OnAttached() override;
  virtual void SetParams(const Params& /*parameters*/) {}
  virtual void OnOpen() {}
  virtual void OnOpenFinished();
  virtual void OnClose() {}
  virtual void UpdateAutoClose();
  virtual bool CheckWillClose() { return true; }

  bool autoClose = true;
  // Real seconds.
  float closeAfter = 2;

 private:
  template <class T>
  static Ref<T> ComponentOf(const Ref<Drawer>& drawer) {
    return drawer ? drawer->GetNode().Get<T>() : nullptr;
  }

  Tween pendingClose;

  FIELDS(BaseDrawer, (Component), autoClose, closeAfter)
};

}  // namespace korvel

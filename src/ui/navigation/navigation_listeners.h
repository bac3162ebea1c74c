#pragma once

#include "content/typed_ids.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "ui/tabs/ui_tab_item.h"

namespace korvel {

// While it is enabled, turns one game event of the catalogue into an action on its element. With no such event it
// never reacts.
class BaseNavigationListener : public Component {
 public:
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;

  virtual void RegisterListener();
  virtual void UnregisterListener();
  virtual void InvokeEvent() = 0;

  NavigationPathId navigationPathId;

 private:
  std::string eventName;

  FIELDS(BaseNavigationListener, (Component), navigationPathId)
};

// Performs the whole click of a button.
class NavigationButtonListener : public BaseNavigationListener {
 public:
  void InvokeEvent() override;

  Ref<Button> button;

  FIELDS(NavigationButtonListener, (BaseNavigationListener), button)
};

// Raises only a button's `onClick`.
class NavigationButton : public BaseNavigationListener {
 public:
  void InvokeEvent() override;

  Ref<Button> button;

  FIELDS(NavigationButton, (BaseNavigationListener), button)
};

class NavigationTabItem : public BaseNavigationListener {
 public:
  void InvokeEvent() override;

  Ref<UITabItem> tabItem;

  FIELDS(NavigationTabItem, (BaseNavigationListener), tabItem)
};

// Raises `sceneEvent` with its node; if a fitter sizes that, only once the size has settled.
class NavigationScrollFocusItem : public BaseNavigationListener {
 public:
  void InvokeEvent() override;

  SceneEvent<Ref<Node>> sceneEvent;

  FIELDS(NavigationScrollFocusItem, (BaseNavigationListener), sceneEvent)
};

// The same for an event that may also be given by its name. Disabling it drops the handlers that code has added.
class NavigationListener : public Component {
 public:
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
  virtual void OnNavigationEvent() {}

  std::string gameEvent;
  NavigationPathId navigationPathId;
  SceneEvent<Ref<Node>> sceneEvent;

 private:
  void OnMessage(const std::string& name);

  FIELDS(NavigationListener, (Component), gameEvent, navigationPathId, sceneEvent)
};

// Scrolls to whichever child of the content is asked for through its NavigationScrollFocusItem.
class NavigationScrollHandler : public Component {
 public:
  void OnFirstFrame() override;
  void DoAction(Ref<Node> item) const;

  Ref<ScrollView> scrollView;
  // The scroll view's content, unless it is set.
  Ref<Node> contentContainer;

  FIELDS(NavigationScrollHandler, (Component), scrollView, contentContainer)
};

}  // namespace korvel

/*
 * Turns named game events into clicks, tab changes and scrolling. A path id is resolved to an
 * event name on attachment, and listeners are added and removed as the component is enabled and
 * disabled. For scrolling, a focus item raises its node through `sceneEvent`, and the scroll
 * handler, subscribed since its first frame, moves the view there.
 */
#include "ui/navigation/navigation_listeners.h"

#include "content/definitions/game_definition_asset.h"
#include "core/scene/scroll_view_ext.h"
#include "engine/flow/messages.h"
#include "engine/layout/size_fitter.h"

namespace korvel {
namespace {

// Empty if there is no such event.
std::string EventName(int pathId) {
  const auto event = pathId > 0 ? GameDefinitionAsset::Ins()->FindGameEvent(pathId) : nullptr;
  return event ? event->name : "";
}

// The event is a member of the listener, with which the routine ends.
Routine RaiseWhenSettled(Ref<Component> listener, const SceneEvent<Ref<Node>>* event) {
  Node& node = listener->GetNode();
  if (node.Get<SizeFitter>()) {
    // Compares the rect with that of the frame before: heights of 200, 300 and 300 wait twice and
    // raise on the third. Raising earlier would hand over a node whose size is still changing.
    for (Rect last; std::exchange(last, node.LocalRect()) != node.LocalRect();) co_await NextFrame();
  }
  (*event)(node);
}

}  // namespace

// Resolved once, so a later change of `navigationPathId` has no effect; the same name then serves
// to register and to unregister.
void BaseNavigationListener::OnAttached() { eventName = EventName(navigationPathId); }

void BaseNavigationListener::OnEnabled() {
  if (!eventName.empty()) RegisterListener();
}

void BaseNavigationListener::OnDisabled() {
  if (!eventName.empty()) UnregisterListener();
}

void BaseNavigationListener::RegisterListener() {
  GameEvents::On(eventName).Add(this, &BaseNavigationListener::InvokeEvent);
}

void BaseNavigationListener::UnregisterListener() { GameEvents::On(eventName).RemoveAllOf(this); }

void NavigationButtonListener::InvokeEvent() {
  if (button) button->Click();
}

void NavigationButton::InvokeEvent() {
  if (button) button->onClick();
}

void NavigationTabItem::InvokeEvent() {
  if (tabItem) tabItem->InvokeClick();
}

void NavigationScrollFocusItem::InvokeEvent() { RaiseWhenSettled(this, &sceneEvent); }

void NavigationListener::OnAttached() {
  // A path id replaces the authored name, even with an empty one if the event is not found.
  if (navigationPathId > 0) gameEvent = EventName(navigationPathId);
}

void NavigationListener::OnEnabled() { GameEvents::OnAny().Add(this, &NavigationListener::OnMessage); }

void NavigationListener::OnDisabled() {
  GameEvents::OnAny().RemoveAllOf(this);
  sceneEvent.Clear();
}

void NavigationListener::OnMessage(const std::string& name) {
  if (name.empty() || name != gameEvent) return;
  // The routine is not awaited, so OnNavigationEvent may run before the handlers of `sceneEvent`
  // if the size is still settling.
  RaiseWhenSettled(this, &sceneEvent);
  OnNavigationEvent();
}

void NavigationScrollHandler::OnFirstFrame() {
  // Looks at direct children, and just once: items added later are not hooked up.
  for (const Ref<Node>& child : (contentContainer ? contentContainer : scrollView->content)->Children()) {
    if (const auto item = child->Get<NavigationScrollFocusItem>())
      item->sceneEvent.Add(this, &NavigationScrollHandler::DoAction);
  }
}

void NavigationScrollHandler::DoAction(Ref<Node> item) const {
  constexpr float kScrollSeconds = 0.5f;
  ScrollViewExt::SmoothScrollTo(*scrollView, *item, kScrollSeconds);
}

}  // namespace korvel

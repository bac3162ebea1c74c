/*
 * Plays the events of a navigation one after another. DoNavigate starts Play and returns while it
 * waits; Play resolves each event through Navigate, which skips unknown ids.
 */
#include "playerdata/triggers/navigation_handler.h"

#include "content/definitions/game_definition_asset.h"
#include "content/definitions/navigation_asset.h"
#include "engine/flow/messages.h"
#include "engine/flow/popup.h"

namespace korvel {

void NavigationHandler::DoNavigate(int navigationId) {
  Popups::HideAll();
  if (const auto navigation = NavigationAsset::Ins()->FindNavigationData(navigationId)) Play(navigation);
}

// The shared pointer, taken by value, keeps the data alive across the waits.
Routine NavigationHandler::Play(std::shared_ptr<NavigationData> navigation) {
  for (const auto& path : navigation->paths) {
    // Each delay counts from the event before: 0.5 and then 1 put the second event 1.5 seconds
    // after the start. Without a delay one frame still passes.
    co_await (path->delayTime > 0 ? Seconds(path->delayTime) : NextFrame());
    Navigate(path->gameEventId);
  }
}

void NavigationHandler::Navigate(int pathId) const {
  if (const auto event = GameDefinitionAsset::Ins()->FindGameEvent(pathId)) GameEvents::Send(event->name);
}

void NavigationHandler::Subscribe(const std::string& scope, const Handler<NavigationHandler&>& handler, bool notify) {
  provider.Subcribe(scope, handler);
  if (notify) handler(*this);
}

void NavigationHandler::Unsubscribe(const std::string& scope, const Handler<NavigationHandler&>& handler) {
  provider.Unsubscribe(scope, handler);
}

void NavigationHandler::Notify(const Scopes& scopes) { provider.Notify(*this, scopes); }

}  // namespace korvel

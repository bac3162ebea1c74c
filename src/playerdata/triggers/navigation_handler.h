#pragma once

#include <memory>
#include <string>

#include "core/observer_provider.h"
#include "core/singleton_component.h"

namespace korvel {

struct NavigationData;

// Takes the player to a screen by playing an authored series of game events.
class NavigationHandler : public SingletonComponent<NavigationHandler>, public IObservable {
 public:
  // Closes the popups, even for an unknown id, and returns at once.
  void DoNavigate(int navigationId);
  // Sends the game event of that id, if there is one.
  void Navigate(int pathId) const;

  void Subscribe(const std::string& scope, const Handler<NavigationHandler&>& handler, bool notify);
  void Unsubscribe(const std::string& scope, const Handler<NavigationHandler&>& handler);
  void Notify(const Scopes& scopes = {});

 private:
  Routine Play(std::shared_ptr<NavigationData> navigation);

  ObserverProvider<NavigationHandler> provider;

  FIELDS(NavigationHandler, (SingletonComponent))
};

}  // namespace korvel

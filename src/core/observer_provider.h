#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/observer.h"
#include "core/prelude.h"

namespace korvel {

// The observers and handlers of one notifying object of class T, by scope.
template <class T>
class ObserverProvider {
 public:
  ObserverProvider() = default;
  // Subscriptions are to an object, not to its value: they are neither copied nor overwritten.
  ObserverProvider(const ObserverProvider&) {}
  ObserverProvider& operator=(const ObserverProvider&) { return *this; }

  void Subscribe(IObserver* observer, const Scopes& scopes = {}) { Subscribe(observer, false, scopes); }

  // An observer that a scope already has stays where it is.
  void Subscribe(IObserver* observer, bool first, const Scopes& scopes) {
    for (const std::string& scope : OrUnscoped(scopes)) {
      Observers& observers = ObserversByScope(scope);
      std::erase(observers, nullptr);
      if (!Contains(observers, observer)) observers.insert(first ? observers.begin() : observers.end(), observer);
    }
  }

  // Subcribe(scope, {this, &Shop::OnChanged})
  void Subcribe(const std::string& scope, const Handler<T&>& handler) {
    if (!HandlersByScope(scope).Contains(handler)) HandlersByScope(scope).Add(handler);
  }

  void Unsubscribe(IObserver* observer) {
    for (auto& [scope, listeners] : *byScope) std::erase(listeners.observers, observer);
  }

  void Unsubscribe(const std::string& scope, const Handler<T&>& handler) { HandlersByScope(scope).Remove(handler); }

  // Visits the scopes in order: a scope's observers, each at most once in a notification, then its handlers.
  // Each list is copied when its turn comes, so an observer that is unsubscribed during that turn is still called.
  void Notify(T& data, Scopes scopes = {}) {
    // A listener may destroy the notifying object, and this provider with it.
    const auto listeners = byScope;
    const Lifetime source = LifetimeOf(&data);
    Observers called;
    for (const std::string& scope : OrUnscoped(scopes)) {
      for (const Ref<IObserver>& observer : Observers((*listeners)[scope].observers)) {
        if (source.Ended() || !observer || Contains(called, observer)) continue;
        called.push_back(observer);
        observer->OnNotify(data, scopes);
      }
      if (!source.Ended()) (*listeners)[scope].handlers(data);
    }
  }

 private:
  using Observers = std::vector<Ref<IObserver>>;

  struct Listeners {
    Observers observers;
    Event<T&> handlers;
  };

  static Scopes OrUnscoped(const Scopes& scopes) { return scopes.empty() ? Scopes{""} : scopes; }
  static bool Contains(const Observers& observers, const IObserver* observer) {
    return std::ranges::count(observers, observer, &Ref<IObserver>::Get) > 0;
  }

  Observers& ObserversByScope(const std::string& scope) { return (*byScope)[scope].observers; }
  Event<T&>& HandlersByScope(const std::string& scope) { return (*byScope)[scope].handlers; }

  std::shared_ptr<std::map<std::string, Listeners>> byScope = std::make_shared<std::map<std::string, Listeners>>();
};

}  // namespace korvel

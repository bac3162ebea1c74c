#pragma once

#include <string>
#include <vector>

namespace korvel {

// A scope names what changed, such as a currency or a quest. No scopes at all stand for the scope "".
using Scopes = std::vector<std::string>;

// Marks a class that notifies.
class IObservable {
 public:
  virtual ~IObservable() = default;
};

// An observer that is also an Object is dropped when it is destroyed; any other must unsubscribe first.
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void OnNotify(IObservable& data, const Scopes& scopes) = 0;
};

}  // namespace korvel

#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
int NewLocalSlot();
void* FindLocal(int slot);
void* StoreLocal(int slot, std::shared_ptr<void> value);
}  // namespace detail

// Holds what would otherwise be a static: each world has its own value, made on first use and destroyed with the
// world, the latest first. Declare it static or at namespace scope. Its first use must be on the main thread.
template <class T>
class WorldLocal {
 public:
  WorldLocal() = default;
  template <class Initial>
  explicit WorldLocal(Initial initial)
      : make([initial = std::move(initial)] { return std::make_shared<T>(initial); }) {}
  WorldLocal(const WorldLocal&) = delete;
  WorldLocal& operator=(const WorldLocal&) = delete;

  T& operator*() const {
    void* value = detail::FindLocal(slot);
    if (!value) value = detail::StoreLocal(slot, make ? make() : std::make_shared<T>());
    return *static_cast<T*>(value);
  }
  T* operator->() const { return &**this; }

 private:
  int slot = detail::NewLocalSlot();
  std::function<std::shared_ptr<T>()> make;
};

// The current world's one T: the way to reach a service.
template <class T>
T& Local() {
  static const WorldLocal<T> local;
  return *local;
}

}  // namespace engine

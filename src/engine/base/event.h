#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace engine {

// A callback with an owner and an identity. It does nothing once its owner is gone. Two handlers are equal when
// they name the same member of the same object or the same plain function, or when one is a copy of the other.
template <class... Args>
class Handler {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<Function, Handler> && std::invocable<Function&, Args...>)
  Handler(Function function) {
    if constexpr (std::is_pointer_v<Function>) std::memcpy(identity.data(), &function, sizeof function);
    std::function<void(Args...)> wrapped(std::move(function));
    if (wrapped) call = std::make_shared<const std::function<void(Args...)>>(std::move(wrapped));
  }

  template <class Owner, class Function>
    requires std::invocable<Function&, Args...>
  Handler(Owner* owner, Function function) : Handler(std::move(function)) {
    lifetime = LifetimeOf(owner);
  }

  // The member may also take no arguments, if it has no use for them.
  template <class Owner, class Class, class Member>
    requires std::is_function_v<Member>
  Handler(Owner* owner, Member Class::* member)
      : Handler(owner, [self = static_cast<Class*>(owner), member]([[maybe_unused]] Args... args) {
          if constexpr (std::invocable<Member Class::*, Class*, Args...>) {
            (self->*member)(std::forward<Args>(args)...);
          } else {
            (self->*member)();
          }
        }) {
    static_assert(sizeof member <= sizeof identity);
    object = static_cast<Class*>(owner);
    std::memcpy(identity.data(), &member, sizeof member);
  }

  explicit operator bool() const { return call && !lifetime.Ended(); }
  bool IsOwnedBy(const Object* owner) const { return lifetime.Get() == owner; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto held = call;  // The call may replace this handler.
    (*held)(std::forward<Args>(args)...);
  }

  bool operator==(const Handler& other) const {
    if (identity == Identity{}) return call == other.call;
    return identity == other.identity && object == other.object && lifetime == other.lifetime;
  }

 private:
  using Identity = std::array<std::uintptr_t, 2>;

  std::shared_ptr<const std::function<void(Args...)>> call;
  Lifetime lifetime;
  const void* object = nullptr;
  Identity identity{};
};

// A list of handlers, called in the order of adding. Raising walks a snapshot, so handlers may add and remove
// handlers, raise the event again or destroy it. An error in a handler reaches whoever raised the event.
template <class... Args>
class Event {
 public:
  using Token = Handler<Args...>;

  // The result removes this handler when given to Remove.
  Token Add(Token handler) {
    Edit().push_back(handler);
    return handler;
  }

  template <class Owner, class Function>
  Token Add(Owner* owner, Function function) {
    return Add(Token(owner, std::move(function)));
  }

  // Removes one occurrence, the latest.
  void Remove(const Token& handler) {
    if (!Contains(handler)) return;
    auto& list = Edit();
    const auto found = std::find(list.rbegin(), list.rend(), handler);
    if (found != list.rend()) list.erase(std::next(found).base());
  }

  template <class Owner, class Class, class Member>
  void Remove(Owner* owner, Member Class::* member) {
    Remove(Token(owner, member));
  }

  void RemoveAllOf(const Object* owner) {
    std::erase_if(Edit(), [owner](const Token& handler) { return handler.IsOwnedBy(owner); });
  }

  void Clear() { handlers.reset(); }

  bool Contains(const Token& handler) const { return handlers && std::ranges::count(*handlers, handler) > 0; }
  bool IsEmpty() const {
    return !handlers ||
           std::ranges::none_of(*handlers, [](const Token& handler) { return static_cast<bool>(handler); });
  }

  void operator()(Args... args) const {
    const auto snapshot = handlers;
    if (!snapshot) return;
    for (const Token& handler : *snapshot) handler(args...);
  }

  // Raises the event so that an error is logged with `place` and ends only its handler.
  void RaiseGuarded(std::string_view place, Args... args) const {
    const auto snapshot = handlers;
    if (!snapshot) return;
    for (const Token& handler : *snapshot) Guarded(place, [&] { handler(args...); });
  }

 private:
  std::vector<Token>& Edit() {
    if (!handlers) {
      handlers = std::make_shared<std::vector<Token>>();
    } else if (handlers.use_count() > 1) {
      handlers = std::make_shared<std::vector<Token>>(*handlers);
    }
    std::erase_if(*handlers, [](const Token& handler) { return !handler; });
    return *handlers;
  }

  std::shared_ptr<std::vector<Token>> handlers;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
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

  // Equal handlers have equal hashes.
  std::size_t Hash() const {
    if (identity == Identity{}) return std::hash<const void*>{}(call.get());
    std::size_t hash = std::hash<const void*>{}(object);
    for (const std::uintptr_t word : {identity[0], identity[1], reinterpret_cast<std::uintptr_t>(lifetime.Key())}) {
      hash = (hash ^ word) * 0x9E3779B97F4A7C15U;
    }
    return hash;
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

  Event() = default;
  // A copy has its own list, with the handlers of the original.
  Event(const Event& other) { CopyFrom(other); }
  Event& operator=(const Event& other) {
    if (this != &other) {
      state.reset();
      CopyFrom(other);
    }
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;
  ~Event() = default;

  // The result removes this handler when given to Remove.
  Token Add(Token handler) {
    if (!state) state = std::make_shared<State>();
    state->Append(handler);
    return handler;
  }

  template <class Owner, class Function>
  Token Add(Owner* owner, Function function) {
    return Add(Token(owner, std::move(function)));
  }

  // Removes one occurrence, the latest.
  void Remove(const Token& handler) {
    if (state) state->RemoveLatest(handler);
  }

  template <class Owner, class Class, class Member>
  void Remove(Owner* owner, Member Class::* member) {
    Remove(Token(owner, member));
  }

  void RemoveAllOf(const Object* owner) {
    if (state) state->RemoveAllOf(owner);
  }

  void Clear() { state.reset(); }

  bool Contains(const Token& handler) const { return state && state->FindLatest(handler) != kNowhere; }
  bool IsEmpty() const { return !state || std::ranges::none_of(state->entries, &Entry::IsCalled); }

  void operator()(Args... args) const {
    Raise([&](const Token& handler) { handler(args...); });
  }

  // Raises the event so that an error is logged with `place` and ends only its handler.
  void RaiseGuarded(std::string_view place, Args... args) const {
    Raise([&](const Token& handler) { Guarded(place, [&] { handler(args...); }); });
  }

 private:
  static constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();
  static constexpr std::uint64_t kKept = std::numeric_limits<std::uint64_t>::max();

  struct Entry {
    Token handler;
    // When the handler was removed; a raise begun before then still calls it.
    std::uint64_t removedAt = kKept;

    bool IsKept() const { return removedAt == kKept; }
    bool IsCalled() const { return IsKept() && handler; }
  };

  // Removing only marks an entry; the list is compacted when no raise walks it and enough entries are marked, or
  // before it grows, so that no edit moves the handlers after the one removed.
  struct State {
    std::vector<Entry> entries;
    // The entries' hashes, side by side, for a quick search.
    std::vector<std::size_t> hashes;
    std::uint64_t clock = 0;
    std::size_t marked = 0;
    int raising = 0;

    void Append(const Token& handler) {
      if (raising == 0 && !entries.empty() && entries.size() == entries.capacity()) {
        Compact();
        if (entries.size() * 2 > entries.capacity()) entries.reserve(entries.capacity() * 2);
      }
      entries.push_back({handler});
      hashes.push_back(handler.Hash());
    }

    std::size_t FindLatest(const Token& handler) const {
      const std::size_t hash = handler.Hash();
      for (std::size_t at = hashes.size(); at-- > 0;) {
        if (hashes[at] == hash && entries[at].handler == handler && entries[at].IsCalled()) return at;
      }
      return kNowhere;
    }

    void RemoveLatest(const Token& handler) {
      const std::size_t at = FindLatest(handler);
      if (at == kNowhere) return;
      Mark(entries[at]);
      // Dropped last, should its call own something whose end edits this list.
      const Token dropped = raising == 0 ? std::exchange(entries[at].handler, {}) : Token();
      if (raising == 0 && marked * 2 > entries.size()) Compact();
    }

    void RemoveAllOf(const Object* owner) {
      for (Entry& entry : entries) {
        if (entry.IsKept() && entry.handler.IsOwnedBy(owner)) Mark(entry);
      }
      if (raising == 0) Compact();
    }

    void Mark(Entry& entry) {
      entry.removedAt = ++clock;
      ++marked;
    }

    // Drops the removed entries and those whose owner is gone.
    void Compact() {
      std::size_t kept = 0;
      for (std::size_t at = 0; at < entries.size(); ++at) {
        if (!entries[at].IsCalled()) continue;
        if (kept != at) {
          entries[kept] = std::move(entries[at]);
          hashes[kept] = hashes[at];
        }
        ++kept;
      }
      entries.resize(kept);
      hashes.resize(kept);
      marked = 0;
    }
  };

  template <class Call>
  void Raise(const Call& call) const {
    if (!state) return;
    // Keeps the list while its handlers run, should one of them destroy the event.
    const std::shared_ptr<State> held = state;
    ++held->raising;
    const auto done = [](State* raised) {
      if (--raised->raising == 0 && raised->marked > 0) raised->Compact();
    };
    const std::unique_ptr<State, decltype(done)> walking(held.get(), done);
    const std::uint64_t begun = held->clock;
    // Handlers added from here on lie beyond `end`, and no entry moves while a raise walks the list.
    const std::size_t end = held->entries.size();
    for (std::size_t at = 0; at < end; ++at) {
      const Entry& entry = held->entries[at];
      if (entry.removedAt > begun) call(entry.handler);
    }
  }

  void CopyFrom(const Event& other) {
    if (!other.state) return;
    for (const Entry& entry : other.state->entries) {
      if (entry.IsCalled()) Add(entry.handler);
    }
  }

  std::shared_ptr<State> state;
};

}  // namespace engine

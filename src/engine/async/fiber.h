#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <vector>

#include "engine/base/ref.h"

namespace engine::detail {

// One running coroutine, as the scheduler and whatever it waits for see it.
struct Fiber {
  bool IsRunning() const { return frame && !stopped && !owner.Ended(); }
  void Resume() const;
  // Only marks it, so a coroutine can stop itself. The scheduler frees its frame later.
  void Stop();

  std::coroutine_handle<> frame;
  Lifetime owner;
  const Object* host = nullptr;    // The component that a routine belongs to.
  std::shared_ptr<Fiber> awaited;  // A routine that stops with this one.
  bool stopped = false;
};

// How a coroutine or a task source ended, and who waits for that.
struct Outcome {
  Outcome() = default;
  Outcome(const Outcome&) = delete;
  Outcome& operator=(const Outcome&) = delete;
  // Logs an error that nobody has asked for.
  ~Outcome();

  void Finish();
  void RethrowError();
  void LogUnseenError();

  std::exception_ptr error;
  std::vector<std::function<void()>> waiters;
  std::source_location place;
  bool done = false;
  bool errorSeen = false;
};

// What the promises of tasks and routines share.
class FiberPromise {
 public:
  std::suspend_never final_suspend() noexcept { return {}; }

  const std::shared_ptr<Fiber> fiber;

 protected:
  // The first argument of a member function is its object, which owns the coroutine.
  template <class First, class... Rest>
  explicit FiberPromise(First& first, Rest&...) : FiberPromise() {
    if constexpr (std::is_convertible_v<First*, const Object*>) {
      fiber->owner = static_cast<const Object&>(first).GetLifetime();
    }
  }
  FiberPromise();
  ~FiberPromise();

  void Begin(std::coroutine_handle<> frame) const;
};

}  // namespace engine::detail

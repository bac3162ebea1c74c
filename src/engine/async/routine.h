#pragma once

#include <memory>

#include "engine/async/fiber.h"

namespace engine {

class Component;

// A sequence over frames that belongs to a component: its own object, or else the first argument that is a
// component (by reference, pointer or Ref); with neither it belongs to the world. Calling the coroutine starts it. It
// ends when that component's node is deactivated or destroyed, and an error is logged and ends only this routine.
// Take arguments by value, and never write one as a capturing lambda.
class Routine {
 public:
  class promise_type : public detail::FiberPromise {
   public:
    template <class... Args>
    explicit promise_type(Args&... args) : FiberPromise(args...) {
      ((host = host ? host : AsComponent(args)), ...);
    }
    ~promise_type();

    struct Start {
      bool allowed;
      bool await_ready() const { return allowed; }
      void await_suspend(std::coroutine_handle<>) const {}
      void await_resume() const {}
    };

    Routine get_return_object();
    Start initial_suspend(std::source_location place = std::source_location::current());
    void return_void() {}
    void unhandled_exception();

   private:
    template <class Arg>
    static Component* AsComponent(Arg& arg) {
      if constexpr (std::is_convertible_v<Arg*, const Component*>) {
        return const_cast<Component*>(static_cast<const Component*>(&arg));
      } else if constexpr (std::is_convertible_v<Arg&, Component*>) {
        return arg;
      } else {
        return nullptr;
      }
    }

    Component* host = nullptr;
    std::shared_ptr<detail::Outcome> outcome = std::make_shared<detail::Outcome>();
  };

  Routine() = default;

  bool IsRunning() const { return fiber && fiber->IsRunning(); }
  // From inside itself, the routine runs on to its next wait.
  void Stop() const;

  // Awaiting a routine nests it: the waiter goes on when it ends, and stopping the waiter stops it too.
  bool await_ready() const { return !IsRunning(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    NestIn(waiter.promise().fiber);
  }
  void await_resume() const {}

 private:
  friend class Component;

  void NestIn(const std::shared_ptr<detail::Fiber>& waiter) const;

  std::shared_ptr<detail::Fiber> fiber;
  std::shared_ptr<detail::Outcome> outcome;
};

}  // namespace engine

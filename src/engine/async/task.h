#pragma once

#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/fiber.h"
#include "engine/base/errors.h"

namespace engine {

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskOutcome : Outcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskReturn {
  void return_value(T value) { outcome->value.emplace(std::move(value)); }
  const std::shared_ptr<TaskOutcome<T>> outcome = std::make_shared<TaskOutcome<T>>();
};

template <>
struct TaskReturn<void> {
  void return_void() { outcome->value.emplace(); }
  const std::shared_ptr<TaskOutcome<void>> outcome = std::make_shared<TaskOutcome<void>>();
};

}  // namespace detail

// Work that finishes later. Calling the coroutine starts it; it may be awaited any number of times or forgotten, and
// an error that nobody awaits is logged. As a member function of an Object it is dropped when that object is
// destroyed, and its awaiters get CancelledError. Take arguments by value, and never write one as a capturing lambda.
template <class T = void>
class Task {
 public:
  class promise_type : public detail::FiberPromise, public detail::TaskReturn<T> {
   public:
    template <class... Args>
    explicit promise_type(Args&... args) : FiberPromise(args...) {}
    ~promise_type() {
      fiber->frame = nullptr;
      auto& outcome = *this->outcome;
      if (!outcome.value && !outcome.error) outcome.error = std::make_exception_ptr(CancelledError());
      outcome.Finish();
    }

    Task get_return_object() {
      Begin(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->outcome, fiber);
    }
    std::suspend_never initial_suspend(std::source_location place = std::source_location::current()) {
      this->outcome->place = place;
      return {};
    }
    void unhandled_exception() { this->outcome->error = std::current_exception(); }
  };

  // No task at all; it counts as done.
  Task() = default;

  bool IsValid() const { return outcome != nullptr; }
  bool IsDone() const { return !outcome || outcome->done; }
  bool IsFaulted() const { return outcome && outcome->done && outcome->error; }

  // The result of a finished task; throws its error.
  T Result() const {
    if (!IsDone()) throw std::logic_error("The task has not finished");
    if (outcome) outcome->RethrowError();
    if constexpr (!std::is_void_v<T>) {
      if (!outcome) throw NullReferenceError("There is no task");
      if constexpr (std::is_copy_constructible_v<T>) {
        return *outcome->value;
      } else {
        return std::move(*outcome->value);
      }
    }
  }

  // Calls back when the task ends, however it ends; at once if it has.
  void WhenDone(std::function<void()> callback) const {
    if (IsDone()) return callback();
    outcome->waiters.push_back(std::move(callback));
  }

  // Drops the coroutine at its current or next wait.
  void Cancel() const {
    if (fiber) fiber->Stop();
  }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    WhenDone([waiting = waiter.promise().fiber] { waiting->Resume(); });
  }
  T await_resume() const { return Result(); }

 private:
  template <class>
  friend class TaskSource;

  Task(std::shared_ptr<detail::TaskOutcome<T>> outcome, std::shared_ptr<detail::Fiber> fiber)
      : outcome(std::move(outcome)), fiber(std::move(fiber)) {}

  std::shared_ptr<detail::TaskOutcome<T>> outcome;
  std::shared_ptr<detail::Fiber> fiber;
};

// A task that is finished by hand, on the main thread; its awaiters resume inside that call. Copies share the task,
// and only the first result or error counts.
template <class T = void>
class TaskSource {
 public:
  TaskSource(std::source_location place = std::source_location::current()) { outcome->place = place; }

  Task<T> GetTask() const { return {outcome, nullptr}; }
  bool IsDone() const { return outcome->done; }

  void SetResult() const
    requires std::is_void_v<T>
  {
    SetResult({});
  }
  void SetResult(typename decltype(detail::TaskOutcome<T>::value)::value_type value) const {
    if (IsDone()) return;
    const auto held = outcome;
    held->value.emplace(std::move(value));
    held->Finish();
  }

  void SetError(const std::exception_ptr& error) const {
    if (IsDone()) return;
    const auto held = outcome;
    held->error = error;
    held->Finish();
  }
  void SetError(const std::derived_from<std::exception> auto& error) const { SetError(std::make_exception_ptr(error)); }

 private:
  std::shared_ptr<detail::TaskOutcome<T>> outcome = std::make_shared<detail::TaskOutcome<T>>();
};

inline Task<> CompletedTask() { co_return; }

template <class T>
Task<T> CompletedTask(T value) {
  co_return value;
}

// Waits for every task, then throws the first one's error if any failed.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
  std::exception_ptr firstError;
  for (const Task<T>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
}

}  // namespace engine

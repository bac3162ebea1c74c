#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/fiber.h"

namespace engine {

// What a routine or a task can co_await. Every wait suspends, and none but EndOfFrame ends in the frame it began in.
class Wait {
 public:
  enum class Kind { Scaled, Real, Frames, Condition, EndOfFrame };

  Wait(Kind kind, double amount, std::function<bool()> condition = {})
      : kind(kind), amount(amount), condition(std::move(condition)) {}

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    Schedule(waiter.promise().fiber);
  }
  void await_resume() const;

 private:
  friend class Scheduler;

  void Schedule(std::shared_ptr<detail::Fiber> fiber);
  bool IsOver();

  Kind kind;
  double amount;
  std::function<bool()> condition;
  double deadline = 0;
  std::int64_t firstFrame = 0;
  std::exception_ptr conditionError;
};

inline Wait Seconds(double scaledSeconds) { return {Wait::Kind::Scaled, scaledSeconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::Real, seconds}; }
inline Wait RealMilliseconds(double milliseconds) { return RealSeconds(milliseconds / 1000); }
inline Wait Frames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
inline Wait NextFrame() { return Frames(1); }
// The condition is asked once a frame, after the components' OnFrame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
// After this frame's layout.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

}  // namespace engine

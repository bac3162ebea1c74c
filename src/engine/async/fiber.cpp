/*
 * Follows a coroutine from registration with the scheduler to the moment its waiters are told of
 * the end.
 */
#include "engine/async/fiber.h"

#include "engine/async/scheduler.h"
#include "engine/base/errors.h"
#include "engine/world.h"

namespace engine::detail {

void Fiber::Resume() const {
  if (IsRunning()) frame.resume();
}

void Fiber::Stop() {
  stopped = true;
  // Emptied before the call, so a second Stop does not pass down again.
  if (const auto inner = std::move(awaited)) inner->Stop();
}

Outcome::~Outcome() { LogUnseenError(); }

// Done is set and the list taken before the calls, so a callback added by a waiter runs at once.
void Outcome::Finish() {
  done = true;
  for (const auto& waiter : std::exchange(waiters, {})) Guarded("A task's continuation", waiter);
}

void Outcome::RethrowError() {
  errorSeen = true;
  if (error) std::rethrow_exception(error);
}

void Outcome::LogUnseenError() {
  if (!error || errorSeen) return;
  try {
    RethrowError();
  } catch (const CancelledError&) {
    return;
  } catch (...) {
    LogError("{}: {}", place.function_name(), ErrorText(error));
  }
}

FiberPromise::FiberPromise() : fiber(std::make_shared<Fiber>()) {}

// Clears the handle, because Resume must not touch a destroyed frame.
FiberPromise::~FiberPromise() { fiber->frame = nullptr; }

void FiberPromise::Begin(std::coroutine_handle<> frame) const {
  fiber->frame = frame;
  World::Current().GetScheduler().Track(fiber);
}

}  // namespace engine::detail

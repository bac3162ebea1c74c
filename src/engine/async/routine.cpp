/*
 * Registers a routine, hands it to its host, and only then decides whether its body may start.
 */
#include "engine/async/routine.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

// Runs at a normal end and when the scheduler drops the frame, so waiters go on either way.
Routine::promise_type::~promise_type() {
  fiber->frame = nullptr;
  outcome->Finish();
}

Routine Routine::promise_type::get_return_object() {
  Begin(std::coroutine_handle<promise_type>::from_promise(*this));
  Routine routine;
  routine.fiber = fiber;
  routine.outcome = outcome;
  if (host) host->Adopt(routine);
  return routine;
}

Routine::promise_type::Start Routine::promise_type::initial_suspend(std::source_location place) {
  outcome->place = place;
  if (fiber->stopped) LogWarning("{}: not started, because its node is inactive", place.function_name());
  return {!fiber->stopped};
}

void Routine::promise_type::unhandled_exception() {
  outcome->error = std::current_exception();
  // Also marks the error as seen, so the outcome's destructor does not log it again.
  outcome->LogUnseenError();
}

void Routine::Stop() const {
  if (fiber) fiber->Stop();
}

void Routine::NestIn(const std::shared_ptr<detail::Fiber>& waiter) const {
  waiter->awaited = fiber;
  // A waiter that stopped itself runs on to this wait.
  if (waiter->stopped) Stop();
  outcome->waiters.emplace_back([waiter] {
    waiter->awaited = nullptr;
    waiter->Resume();
  });
}

}  // namespace engine

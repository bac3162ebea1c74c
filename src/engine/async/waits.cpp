/*
 * Gives each wait a deadline when it begins, which the scheduler then polls through IsOver.
 */
#include "engine/async/waits.h"

#include "engine/async/scheduler.h"
#include "engine/world.h"

namespace engine {
namespace {

double Now(Wait::Kind kind, const Clock& clock) {
  if (kind == Wait::Kind::Frames) return static_cast<double>(clock.frame);
  return kind == Wait::Kind::Real ? clock.realTime : clock.scaledTime;
}

}  // namespace

void Wait::Schedule(std::shared_ptr<detail::Fiber> fiber) {
  // Rounding must not cost a wait of a whole number of frames one frame more.
  constexpr double kSlack = 1e-5;
  World& world = World::Current();
  firstFrame = world.clock.frame;
  // Frames(1) begun in frame 10 gets the deadline 10.99999, which frame 11 passes.
  deadline = Now(kind, world.clock) + amount - kSlack;
  world.GetScheduler().Add(std::move(fiber), *this);
}

bool Wait::IsOver() {
  if (kind == Kind::EndOfFrame) return true;
  const Clock& clock = GetClock();
  // Holds back even Seconds(0) and a condition that is already true.
  if (clock.frame == firstFrame) return false;
  if (kind != Kind::Condition) return Now(kind, clock) >= deadline;
  try {
    return condition();
  } catch (...) {
    // Kept for await_resume, which throws it inside the waiting coroutine instead of in the
    // scheduler's loop.
    conditionError = std::current_exception();
    return true;
  }
}

void Wait::await_resume() const {
  if (conditionError) std::rethrow_exception(conditionError);
}

}  // namespace engine

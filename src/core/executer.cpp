/*
 * Turns each request into a coroutine on the host component. The public methods choose a wait and
 * pack the action, and Schedule starts a routine that waits once and then runs its list in order.
 * The by-name methods first look up an operation of the host's class, and sequences use a routine
 * of their own with one wait per step.
 */
#include "core/executer.h"

#include <algorithm>
#include <stdexcept>

namespace korvel {
namespace {

// The wait and the actions are taken by value, so the coroutine frame still holds them after the
// scheduling call has returned.
Routine RunAfter(Component& /*host*/, Wait wait, std::vector<Executer::Action> actions) {
  co_await wait;
  for (const Executer::Action& action : actions) action();
}

Routine RunSteps(Component& /*host*/, std::vector<Executable> steps) {
  for (const Executable& step : steps) {
    // Delays add up: steps with delays 1 and 2 run about 1 and 3 scaled seconds after the start.
    co_await Seconds(step.delay);
    step.action();
  }
}

}  // namespace

InvokeId Executer::Schedule(Wait wait, std::vector<Action> actions) const {
  return {RunAfter(*host, std::move(wait), std::move(actions)), true};
}

InvokeId Executer::ScheduleByName(Wait wait, std::string_view methodName, Parameters parameters) const {
  // For a host whose class name is "Door", the method "Open" is looked up as "Door.Open".
  const Operation* operation = FindOperation(fmt::format("{}.{}", host->ClassName(), methodName));
  if (!operation) return {};
  const Action call = [operation, target = host, parameters = std::move(parameters)] {
    // This runs with the call, after the wait, so the error does not reach the code that scheduled
    // it.
    if (parameters.size() > 1) throw std::invalid_argument("An operation takes at most one argument");
    operation->call(target, {}, parameters.empty() ? std::any() : parameters.front());
  };
  return Schedule(std::move(wait), {call});
}

InvokeId Executer::DelayExecute(float seconds, Action lambda) const {
  return Schedule(Seconds(seconds), {std::move(lambda)});
}

InvokeId Executer::DelayExecute(float seconds, std::vector<Action> lambdas) const {
  return Schedule(Seconds(seconds), std::move(lambdas));
}

InvokeId Executer::DelayExecute(float seconds, ActionWithParameters lambda, Parameters parameters) const {
  // Binding the parameters leaves a call without arguments, the only kind an action list holds.
  return Schedule(Seconds(seconds), {std::bind_front(std::move(lambda), std::move(parameters))});
}

InvokeId Executer::DelayExecute(float seconds, std::string_view methodName, Parameters parameters) const {
  return ScheduleByName(Seconds(seconds), methodName, std::move(parameters));
}

InvokeId Executer::DelayExecuteUnscale(float seconds, Action lambda) const {
  return Schedule(RealSeconds(seconds), {std::move(lambda)});
}

InvokeId Executer::DelayExecuteUnscale(float seconds, std::vector<Action> lambdas) const {
  return Schedule(RealSeconds(seconds), std::move(lambdas));
}

InvokeId Executer::DelayExecuteByFrame(int frame, Action lambda) const {
  // Counts of 0 and below become 1.
  return Schedule(Frames(std::max(frame, 1)), {std::move(lambda)});
}

InvokeId Executer::ConditionExecute(Condition condition, ActionWithParameters lambda, Parameters parameters) const {
  return Schedule(Until(std::move(condition)), {std::bind_front(std::move(lambda), std::move(parameters))});
}

InvokeId Executer::ConditionExecute(Condition condition, std::string_view methodName, Parameters parameters) const {
  return ScheduleByName(Until(std::move(condition)), methodName, std::move(parameters));
}

InvokeId Executer::ExecuteSequences(std::vector<Executable> executables) const {
  return {RunSteps(*host, std::move(executables)), true};
}

}  // namespace korvel

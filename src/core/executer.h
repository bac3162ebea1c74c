#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace korvel {

// The handle of a scheduled call. It tests as false when nothing was scheduled.
struct InvokeId {
  explicit operator bool() const { return scheduled; }

  Routine routine;
  bool scheduled = false;
};

// One step of a sequence.
struct Executable {
  float delay = 0;  // Scaled seconds after the step before.
  std::function<void()> action;
};

// Runs code later, never inside the scheduling call, in routines of one component: whatever is pending ends for good
// when that component's node is deactivated or destroyed.
class Executer {
 public:
  using Action = std::function<void()>;
  using Parameters = std::vector<std::any>;
  using ActionWithParameters = std::function<void(const Parameters&)>;
  using Condition = std::function<bool()>;

  explicit Executer(Ref<Component> obj) : host(std::move(obj)) {}

  // In scaled seconds.
  InvokeId DelayExecute(float seconds, Action lambda) const;
  InvokeId DelayExecute(float seconds, std::vector<Action> lambdas) const;
  InvokeId DelayExecute(float seconds, ActionWithParameters lambda, Parameters parameters) const;
  // By the name of an operation in the class table. An unknown name schedules nothing.
  InvokeId DelayExecute(float seconds, std::string_view methodName, Parameters parameters = {}) const;

  // In real seconds.
  InvokeId DelayExecuteUnscale(float seconds, Action lambda) const;
  InvokeId DelayExecuteUnscale(float seconds, std::vector<Action> lambdas) const;

  // At least one frame later.
  InvokeId DelayExecuteByFrame(int frame, Action lambda) const;

  InvokeId ConditionExecute(Condition condition, ActionWithParameters lambda, Parameters parameters = {}) const;
  InvokeId ConditionExecute(Condition condition, std::string_view methodName, Parameters parameters = {}) const;

  InvokeId ExecuteSequences(std::vector<Executable> executables) const;

  void StopExecute(const InvokeId& id) const { id.routine.Stop(); }
  // Every routine of the component, whoever started it.
  void StopAllExecute() const { host->StopAllRoutines(); }

 private:
  InvokeId Schedule(Wait wait, std::vector<Action> actions) const;
  InvokeId ScheduleByName(Wait wait, std::string_view methodName, Parameters parameters) const;

  Ref<Component> host;
};

}  // namespace korvel

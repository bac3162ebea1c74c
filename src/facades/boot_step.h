#pragma once

#include <string>

#include "core/prelude.h"

namespace korvel {

// One step of the boot. A subclass works in OnStep and ends, then or later, with Complete; after Cancel the loader
// runs OnStep again.
class BootStep : public Component {
 public:
  // Its name in the log.
  virtual std::string ToString() const { return "Boot Step"; }

  // Runs the step, after a connection check if it asks for one.
  Task<> StepIn(Handler<> completed, Handler<> cancelled);
  void UpdateOnStep();
  void Complete();
  void Cancel();

  // Translated.
  std::string Status() const;
  // Counted from 1.
  int StepOrder() const { return stepOrder; }
  void SetStepOrder(int value) { stepOrder = value; }
  bool CalledOnlyOnce() const { return calledOnce; }
  void SetCalledOnlyOnce(bool value) { calledOnce = value; }

  SceneEvent<> onStepEvent;
  SceneEvent<> onStepCompleted;
  // Puts a text on the boot screen.
  Handler<const std::string&> onStatusUpdate;
  Handler<float, const std::string&> onProgressUpdate;

 protected:
  virtual void OnStep() = 0;

  // Completes when the work does. If it fails, that is logged and the step is cancelled.
  Task<> CompleteAfter(Task<> work);

  std::string status;
  bool checkInternet = false;
  // Later boot runs skip it.
  bool calledOnce = false;

 private:
  Handler<> onCompleted;
  Handler<> onCancel;
  int stepOrder = 0;
  bool hasCompleted = false;

  FIELDS(BootStep, (Component), status, checkInternet, calledOnce, onStepEvent, onStepCompleted)
};

}  // namespace korvel

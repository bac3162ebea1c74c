/*
 * Runs one step of the boot and reports its end through the two handlers given to StepIn. StepIn
 * clears hasCompleted each time, so the same step can be run again.
 */
#include "facades/boot_step.h"

#include <utility>

#include "core/main_thread_dispatcher.h"
#include "core/text/string_ext.h"
#include "facades/internet_connection_watcher.h"

namespace korvel {

Task<> BootStep::StepIn(Handler<> completed, Handler<> cancelled) {
  onCompleted = std::move(completed);
  onCancel = std::move(cancelled);
  hasCompleted = false;
  if (!checkInternet) {
    UpdateOnStep();
  } else if (co_await InternetConnectionWatcher::CheckInternet()) {
    MainThreadDispatcher::Enqueue(Handler<>(this, &BootStep::UpdateOnStep));
  } else {
    Cancel();
  }
}

void BootStep::UpdateOnStep() {
  onStepEvent();
  OnStep();
}

void BootStep::Complete() {
  // The loader would take a second completion for the next step's.
  if (std::exchange(hasCompleted, true)) return;
  onCompleted();
  onStepCompleted();
}

void BootStep::Cancel() {
  // Once the step has completed, a late cancel is dropped, because the loader may already be on
  // the next step.
  if (!hasCompleted) onCancel();
}

std::string BootStep::Status() const { return StringExt::ToLocalized(status); }

Task<> BootStep::CompleteAfter(Task<> work) {
  try {
    co_await work;
  } catch (const std::exception& error) {
    LogWarning("Boot - Step [{}] will be tried again: {}", ToString(), error.what());
    Cancel();
    co_return;
  }
  Complete();
}

}  // namespace korvel

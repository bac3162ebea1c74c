#pragma once

#include <functional>

#include "core/singleton_component.h"

namespace korvel {

// Runs work on the main thread, in the order queued, in the next frame's update. What such work queues runs in that
// same update. The entry points may be called from any thread, even before there is a dispatcher.
class MainThreadDispatcher : public SingletonComponent<MainThreadDispatcher> {
 public:
  // An error is logged and ends only this action.
  static void Enqueue(std::function<void()> action);
  // Calling a routine starts it, so it is the call that is queued. The routine becomes the dispatcher's.
  static void EnqueueRoutine(std::function<Routine()> start);
  // The task ends after the action has run, with its error if it has one. Await it on the main thread only.
  static Task<> EnqueueAsync(std::function<void()> action);

  void OnFrame() override;

  FIELDS(MainThreadDispatcher, (SingletonComponent))
};

}  // namespace korvel

/*
 * Collects actions from any thread and runs them in the frame update. Calls from outside a drain
 * go through the world's post, which appends them to the queue that OnFrame empties. The routine
 * and async forms wrap their work in an action for Enqueue.
 */
#include "core/main_thread_dispatcher.h"

#include <deque>

namespace korvel {
namespace {

// Only the main thread touches it: other threads hand their work over through the world's locked post.
const WorldLocal<std::deque<std::function<void()>>> executionQueue;
// Being thread-local, it is true only on the thread that is inside OnFrame, so other threads still
// take the post meanwhile.
thread_local bool draining = false;

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (draining) {
    executionQueue->push_back(std::move(action));
  } else if (World::Exists()) {
    World::Current().Post([action = std::move(action)] {
      // The dispatcher is looked for when the post runs, so it may appear after the call to
      // Enqueue.
      if (Ins()) executionQueue->push_back(action);
    });
  }
}

void MainThreadDispatcher::EnqueueRoutine(std::function<Routine()> start) {
  Enqueue([start = std::move(start)] { Ins()->Adopt(start()); });
}

Task<> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
  const TaskSource<> source;
  Enqueue([source, action = std::move(action)] {
    try {
      action();
      source.SetResult();
    } catch (...) {
      // Caught here, the error goes to whoever awaits the task and does not reach Guarded in
      // OnFrame.
      source.SetError(std::current_exception());
    }
  });
  return source.GetTask();
}

void MainThreadDispatcher::OnFrame() {
  draining = true;
  while (!executionQueue->empty()) {
    const std::function<void()> action = std::move(executionQueue->front());
    executionQueue->pop_front();
    Guarded("A queued action", action);
  }
  draining = false;
}

}  // namespace korvel

#pragma once

#include <memory>
#include <vector>

#include "engine/async/waits.h"

namespace engine {

// Resumes a world's waiting coroutines in the order in which they began to wait, and frees those that were stopped.
class Scheduler {
 public:
  void Track(std::shared_ptr<detail::Fiber> fiber);
  void Add(std::shared_ptr<detail::Fiber> fiber, Wait& wait);

  void ResumeDue() { Resume(waiting); }
  void ResumeAtEndOfFrame() { Resume(waitingForEndOfFrame); }
  // No coroutine may be executing during these two.
  void DropStopped();
  void DropAll();

 private:
  struct Waiting {
    std::shared_ptr<detail::Fiber> fiber;
    Wait* wait;  // Lives in the fiber's frame.
  };

  static void Resume(std::vector<Waiting>& list);

  std::vector<std::shared_ptr<detail::Fiber>> fibers;
  std::vector<Waiting> waiting;
  std::vector<Waiting> waitingForEndOfFrame;
};

}  // namespace engine

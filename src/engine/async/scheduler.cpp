#include "engine/async/scheduler.h"

namespace engine {

void Scheduler::Track(std::shared_ptr<detail::Fiber> fiber) { fibers.push_back(std::move(fiber)); }

void Scheduler::Add(std::shared_ptr<detail::Fiber> fiber, Wait& wait) {
  (wait.kind == Wait::Kind::EndOfFrame ? waitingForEndOfFrame : waiting).push_back({std::move(fiber), &wait});
}

void Scheduler::Resume(std::vector<Waiting>& list) {
  // By index: a resumed coroutine adds to the list.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    if (list[i].fiber->IsRunning() && !list[i].wait->IsOver()) continue;
    const auto fiber = std::move(list[i].fiber);
    fiber->Resume();
  }
  std::erase_if(list, [](const Waiting& entry) { return !entry.fiber; });
}

void Scheduler::DropStopped() {
  // Dropping one coroutine resumes those that await it, and they may stop or start others.
  for (bool dropped = true; std::exchange(dropped, false);) {
    for (std::size_t i = 0; i < fibers.size(); ++i) {
      detail::Fiber& fiber = *fibers[i];
      if (!fiber.frame || fiber.IsRunning()) continue;
      fiber.Stop();
      std::exchange(fiber.frame, nullptr).destroy();
      dropped = true;
    }
  }
  std::erase_if(fibers, [](const auto& fiber) { return !fiber->frame; });
}

void Scheduler::DropAll() {
  while (!fibers.empty()) {
    for (const auto& fiber : fibers) fiber->Stop();
    DropStopped();
  }
  waiting.clear();
  waitingForEndOfFrame.clear();
}

}  // namespace engine

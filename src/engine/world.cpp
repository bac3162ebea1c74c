/*
 * Builds a world, runs its frames and takes it apart. Step takes the scene, the scheduler, the
 * tweens and the phase events through one fixed order, starting with the posted work and ending
 * with the destruction of what is doomed. World-local values sit in a table whose slot numbers are
 * shared by the whole process, while the values belong to the world that was current at their
 * first use.
 */
#include "engine/world.h"

#include <atomic>
#include <stdexcept>

#include "engine/async/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

std::atomic<World*> current = nullptr;

std::filesystem::path LogFile(const std::filesystem::path& folder) {
  return folder.empty() ? folder : folder / "brontel.log";
}

}  // namespace

World::World(WorldOptions worldOptions)
    : options(std::move(worldOptions)),
      log(LogFile(options.dataFolder)),
      clock(options.start, options.timeZone),
      random(options.seed),
      scene(std::make_unique<Scene>()),
      scheduler(std::make_unique<Scheduler>()),
      tweens(std::make_unique<TweenRunner>()) {
  MakeCurrent();
}

World::~World() {
  // What is destroyed below may call functions that act on the current world, so this one has to
  // be current until the end. Another world that was current is put back afterwards.
  World* const other = current.exchange(this);
  scheduler->DropAll();
  scene->DestroyAll();
  // Destroying the components can schedule new work, so the scheduler is emptied again, and once
  // more after the locals.
  scheduler->DropAll();
  tweens->Clear();
  scene->FreeDestroyed();
  DestroyLocals();
  scheduler->DropAll();
  posted.clear();
  current = other == this ? nullptr : other;
}

void World::DestroyLocals() {
  // A destructor may create further locals, so the newest value leaves the list before it dies,
  // and the loop goes on until none is left. Its slot is cleared last, so that the destructor can
  // still find the value it belongs to.
  while (!localsByAge.empty()) {
    auto [slot, value] = std::move(localsByAge.back());
    localsByAge.pop_back();
    value.reset();
    locals.at(slot) = nullptr;
  }
}

World& World::Current() {
  World* world = current;
  if (!world) throw std::logic_error("There is no world");
  return *world;
}

bool World::Exists() { return current != nullptr; }

void World::MakeCurrent() { current = this; }

void World::Step(double realSeconds) {
  clock.BeginFrame(realSeconds);
  RunPosted();
  Run(Phase::Input);
  RunFixedSteps();
  scene->RunFirstFrames();
  scene->RunEnabled(Scene::FrameHook::Frame);
  scheduler->ResumeDue();
  tweens->Advance(clock.delta, clock.realDelta);
  Run(Phase::Animation);
  scene->RunFirstFrames();
  scene->RunEnabled(Scene::FrameHook::LateFrame);
  Run(Phase::Late);
  Run(Phase::Layout);
  scheduler->ResumeAtEndOfFrame();
  scene->DestroyDoomed();
  // Before the memory goes, so that the locals of a dropped coroutine may still touch their owner.
  scheduler->DropStopped();
  scene->FreeDestroyed();
  Run(Phase::End);
}

void World::Run(Phase phase) { On(phase).RaiseGuarded("A frame service"); }

void World::RunFixedSteps() {
  // Frames that are a hair short still get their step, so that motion stays even.
  constexpr float kSlack = kFixedStepSeconds / 8;
  // The rest is carried over and may be negative. A frame of 2.5 steps runs two and leaves 0.5
  // owed; one of 0.9 steps runs one and leaves -0.1, which the next frame makes up.
  for (fixedTimeOwed += clock.delta; fixedTimeOwed >= kFixedStepSeconds - kSlack; fixedTimeOwed -= kFixedStepSeconds) {
    scene->RunEnabled(Scene::FrameHook::FixedStep);
    Run(Phase::FixedStep);
  }
}

void World::Post(std::function<void()> work) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(work));
}

// The list is swapped out under the lock and run without it, so work may itself call Post without
// a deadlock; what it posts waits for the next frame.
void World::RunPosted() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(postedMutex);
    due.swap(posted);
  }
  for (const auto& work : due) Guarded("Posted work", work);
}

void World::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  scene->Announce([value](Component& component) { component.OnPause(value); });
  onPause.RaiseGuarded("A pause handler", value);
}

void World::SetFocused(bool value) {
  if (std::exchange(focused, value) == value) return;
  scene->Announce([value](Component& component) { component.OnFocus(value); });
  onFocus.RaiseGuarded("A focus handler", value);
}

void World::Quit() {
  // The flag is set before anyone is told, so a handler that calls Quit again does not start a
  // second round.
  if (std::exchange(quit, true)) return;
  scene->Announce([](Component& component) { component.OnQuit(); });
  onQuit.RaiseGuarded("A quit handler");
}

int detail::NewLocalSlot() {
  static std::atomic<int> count = 0;
  // Slots are never given back.
  const int slot = count++;
  if (slot >= World::kMaxLocals) throw std::logic_error("Too many world-local values: is one of them not static?");
  return slot;
}

void* detail::FindLocal(int slot) { return World::Current().locals[slot]; }

void* detail::StoreLocal(int slot, std::shared_ptr<void> value) {
  World& world = World::Current();
  // The raw pointer has to be taken before the next line moves the value away.
  world.locals[slot] = value.get();
  world.localsByAge.emplace_back(slot, std::move(value));
  return world.locals[slot];
}

}  // namespace engine

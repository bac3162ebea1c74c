#include "core/tick_interval.h"

namespace korvel {

TickInterval::TickEvent& TickInterval::TickEvent::operator=(const Handler<>& handler) {
  Clear();
  Add(handler);
  return *this;
}

void TickInterval::OnAttached() { nextTickTime = lastTickTime = RealTime(); }

void TickInterval::OnFrame() {
  if (nextTickTime > RealTime()) return;
  onTick();
  StartInterval();
}

void TickInterval::StartInterval() {
  lastTickTime = RealTime();
  nextTickTime = lastTickTime + interval;
}

void TickInterval::Restart() {
  SetEnabled(true);
  StartInterval();
}

void TickInterval::Pause() {
  if (paused) return;
  SetEnabled(false);
  paused = true;
  pausedTime = RealTime();
}

void TickInterval::Resume() {
  if (!paused) return;
  SetEnabled(true);
  paused = false;
  nextTickTime += RealTime() - pausedTime;
}

float TickInterval::TimeEslaped() const { return static_cast<float>(RealTime() - lastTickTime); }

}  // namespace korvel

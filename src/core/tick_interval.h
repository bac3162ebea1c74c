#pragma once

#include "core/prelude.h"

namespace korvel {

// Ticks on its first frame and then every `interval` real seconds, at most once a frame. A late tick is not made up.
class TickInterval : public Component {
 public:
  // Handlers may join and leave; assigning one replaces them all.
  struct TickEvent : Event<> {
    TickEvent& operator=(const Handler<>& handler);
  };

  // Starts a fresh interval and enables the component. It leaves Paused as it is.
  void Restart();
  void Pause();
  // Goes on with the time that was left.
  void Resume();

  // Real seconds since the last tick; inside a tick, since the one before it.
  float TimeEslaped() const;

  // Readings of the real-time clock.
  double NextTickTime() const { return nextTickTime; }
  void SetNextTickTime(double time) { nextTickTime = time; }
  double LastTickTime() const { return lastTickTime; }
  void SetLastTickTime(double time) { lastTickTime = time; }
  double PausedTime() const { return pausedTime; }
  void SetPausedTime(double time) { pausedTime = time; }
  bool Paused() const { return paused; }
  void SetPaused(bool value) { paused = value; }

  void OnAttached() override;
  void OnFrame() override;

  float interval = 1;
  // A tick whose handler throws is tried again in the next frame.
  TickEvent onTick;

 private:
  void StartInterval();

  double nextTickTime = 0;
  double lastTickTime = 0;
  double pausedTime = 0;
  bool paused = false;

  FIELDS(TickInterval, (Component), interval)
};

}  // namespace korvel

#pragma once

#include "core/tick_interval.h"
#include "engine/draw/label.h"

namespace korvel {

// Shows a time left, counted down in real time by the TickInterval of its node.
class UICountDownTime : public Component {
 public:
  // A duration of 0 or less is ignored.
  void StartWithDuration(float duration);
  float Seconds() const { return seconds; }
  virtual std::string ToTimeFormat(float timeLeft) const;

  void AddRequiredComponents(Node& node) override { node.GetOrAdd<TickInterval>(); }
  void OnEnabled() override { Ticker().onTick.Add(this, &UICountDownTime::OnTick); }
  void OnDisabled() override { Ticker().onTick.Remove(this, &UICountDownTime::OnTick); }

  Ref<Label> timeText;
  // One tick after the text has reached zero.
  Event<> OnEndCountdown;

 protected:
  virtual std::string Text() const { return ToTimeFormat(seconds); }

 private:
  TickInterval& Ticker() const { return *GetNode().Get<TickInterval>(); }
  void OnTick();
  void ShowTime() const;

  bool counting = false;
  float seconds = 0;

  FIELDS(UICountDownTime, (Component), timeText)
};

// The same with authored patterns, which cut the seconds off instead of rounding them. A pattern that is a term is
// translated first.
class UICountDownTimeV2 : public UICountDownTime {
 public:
  std::string daysFormat = R"(d\d\ hh\:mm\:ss)";
  std::string hoursFormat = R"(hh\:mm)";
  std::string minutesFormat = R"(mm\:ss)";
  std::string secondsFormat = R"(mm\:ss)";

 protected:
  std::string Text() const override;

  FIELDS(UICountDownTimeV2, (UICountDownTime), daysFormat, hoursFormat, minutesFormat, secondsFormat)
};

}  // namespace korvel

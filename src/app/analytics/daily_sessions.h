#pragma once

namespace korvel::tracking {

// How long the app has run today, and in how many sessions. The figures are kept in the preferences.
class DailySessions {
 public:
  void Begin();
  // Gives the day's average session in seconds, this one included.
  int End() const;

 private:
  double initTimePoint = 0;
  float lastSessionTime = 0;
  int playInDateCount = 0;
};

}  // namespace korvel::tracking

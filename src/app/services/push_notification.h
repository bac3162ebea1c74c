#pragma once

#include <string>

#include "core/singleton_component.h"

namespace korvel {

// Schedules the daily reminders and the registered notifications whenever the app leaves the front, and cancels them
// all when it returns.
class PushNotification : public SingletonComponent<PushNotification> {
 public:
  static void Init();
  static void ClearAll();

  // These two register a notification for the rest of the run, and give its id. The time is local.
  static int AddNotification(std::string title, std::string message, DateTime fireTime);
  // Counted from each time that the app leaves the front.
  static int AddNotification(std::string title, std::string message, int secondsDelay);
  static void RemoveNotification(int notificationId);
  // By the id that the device gave it.
  static void CancelNotification(int id);

  void OnFocus(bool focused) override;
  void OnQuit() override { OnFocus(false); }

  // Nothing is ever cancelled.
  bool ManualClearNotification = false;

  FIELDS(PushNotification, (SingletonComponent), ManualClearNotification)
};

}  // namespace korvel

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace platform {

struct NotificationChannel {
  enum class Importance { Low, Default, High };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool showBadge = false;
  bool lights = false;
  bool vibration = false;
};

struct LocalNotification {
  enum class Style { Plain, BigText };

  std::string channelId;
  std::string title;
  std::string text;
  // Local time.
  engine::DateTime fireTime;
  std::string smallIcon;
  Style style = Style::Plain;
  bool cancelWhenTapped = false;
};

// The device's local notifications. The schedule is kept for the run; nothing is shown on a desktop.
class Notifications {
 public:
  static Notifications& Ins();

  void RegisterChannel(NotificationChannel channel);
  // Gives the id by which it can be cancelled.
  int Schedule(LocalNotification notification);
  void Cancel(int id) { scheduled.erase(id); }
  void CancelAll() { scheduled.clear(); }

  const std::map<std::string, NotificationChannel>& Channels() const { return channels; }
  // In the order of scheduling.
  std::vector<LocalNotification> Scheduled() const;

 private:
  std::map<std::string, NotificationChannel> channels;
  std::map<int, LocalNotification> scheduled;
  int lastId = 0;
};

}  // namespace platform

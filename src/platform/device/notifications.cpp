/*
 * Keeps channels by their id, a later one replacing an earlier one, and notifications under a
 * rising number. The first gets 1, and a cancelled number is not used again, so the map's order is
 * the order of scheduling.
 */
#include "platform/device/notifications.h"

#include "engine/world_local.h"

namespace platform {

Notifications& Notifications::Ins() { return engine::Local<Notifications>(); }

void Notifications::RegisterChannel(NotificationChannel channel) {
  NotificationChannel& registered = channels[channel.id];
  registered = std::move(channel);
}

int Notifications::Schedule(LocalNotification notification) {
  scheduled.emplace(++lastId, std::move(notification));
  return lastId;
}

std::vector<LocalNotification> Notifications::Scheduled() const {
  std::vector<LocalNotification> list;
  for (const auto& [id, notification] : scheduled) list.push_back(notification);
  return list;
}

}  // namespace platform

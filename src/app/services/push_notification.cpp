/*
 * Keeps the registered notifications in a list of the current world, and hands them to the device
 * only when focus is lost. OnFocus first clears what the device holds, then Schedule sends the
 * configured reminders and the registered entries. Scheduling leaves the list as it is, so each
 * loss of focus starts again from the same entries.
 */
#include "app/services/push_notification.h"

#include <algorithm>
#include <limits>

#include "content/config/global_config.h"
#include "content/config/third_party_config.h"
#include "core/collections/list_ext.h"
#include "core/text/string_ext.h"
#include "platform/device/app_info.h"
#include "platform/device/notifications.h"

namespace korvel {
namespace {

using platform::Notifications;
using std::chrono::hours;

constexpr const char* kDefaultChannelId = "default_channel";
constexpr hours kReminderGap{12};
constexpr int kRemindersPerDay = 2;

enum class NotificationMethod { SpecificDate, DelayAfterBackground };

struct GameNotification {
  std::string Title;
  std::string Message;
  NotificationMethod Method = NotificationMethod::SpecificDate;
  DateTime FireTime;
  int Seconds = 0;
  // Register returns this id for RemoveNotification. Send does not pass it on, so the device knows
  // nothing of it.
  int Id = Chance().Int(1, std::numeric_limits<int>::max());
};

const WorldLocal<std::vector<GameNotification>> notifications;

void Send(std::string_view title, std::string text, DateTime fireTime) {
  Notifications::Ins().Schedule({.channelId = kDefaultChannelId,
                                 .title = std::string(title),
                                 .text = std::move(text),
                                 .fireTime = fireTime,
                                 .smallIcon = "notify_icon_small",
                                 .style = platform::LocalNotification::Style::BigText,
                                 .cancelWhenTapped = true});
}

void ScheduleTestNotification(DateTime now) {
  constexpr std::chrono::minutes kStep{5};
  // The division drops the part of a step already gone, and the 1 added moves to the next mark:
  // 10:07 gives 10:10, and 10:10 gives 10:15.
  Send(platform::AppInfo::kDisplayName, "This is Test Notification Message called when debug log is enabled",
       now.Date() + (now.TimeOfDay() / kStep + 1) * kStep);
}

void ScheduleReminders(const PushNotificationConfig& config, DateTime now) {
  const auto hourOf = [](DateTime time) { return std::chrono::floor<hours>(time.TimeOfDay()); };
  // With hourToPush at 9, the first candidate is 21:00 today.
  DateTime time = now.Date() + hours(config.hourToPush) + kReminderGap;
  // Only the hours of the day are compared. For a candidate at 21:00, leaving at 10:15 keeps it
  // (21 - 10 = 11), while leaving at 20:30 (1) or 22:00 (-1) moves the start to 9:00 tomorrow.
  if (hourOf(time) - hourOf(now) <= hours(1)) time = time + kReminderGap;
  // Three days give six reminders, twelve hours apart, each with its own random text; zero days
  // give none.
  for (int i = 0; i < config.days * kRemindersPerDay; ++i) {
    Send(platform::AppInfo::kDisplayName, StringExt::ToLocalized(ListExt::Random(config.contents)),
         time + i * kReminderGap);
  }
}

void Schedule() {
  const DateTime now = LocalNow();
  // ScheduleReminders picks a random text, so it needs at least one.
  if (const PushNotificationConfig& config = ThirdPartyConfig::Ins()->pushNotiConfig; !config.contents.empty()) {
    if (GlobalConfig::VerboseLog() || GlobalConfig::DebugLog()) ScheduleTestNotification(now);
    ScheduleReminders(config, now);
  }
  // A delay counts from this loss of focus. A fixed date that has passed is skipped, but its entry
  // stays in the list.
  for (const GameNotification& notification : *notifications) {
    if (notification.Method == NotificationMethod::DelayAfterBackground) {
      Send(notification.Title, notification.Message, now.AddSeconds(notification.Seconds));
    } else if (notification.FireTime > now) {
      Send(notification.Title, notification.Message, notification.FireTime);
    }
  }
}

int Register(GameNotification notification) { return notifications->emplace_back(std::move(notification)).Id; }

}  // namespace

void PushNotification::Init() {
  ClearAll();
  Notifications::Ins().RegisterChannel({.id = kDefaultChannelId,
                                        .name = "Default",
                                        .description = "Default Notification Channel",
                                        .showBadge = true,
                                        .lights = true,
                                        .vibration = true});
}

void PushNotification::ClearAll() {
  if (!Ins()->ManualClearNotification) Notifications::Ins().CancelAll();
}

int PushNotification::AddNotification(std::string title, std::string message, DateTime fireTime) {
  // Id is left out of the braces here, so it takes its random default.
  return Register({std::move(title), std::move(message), NotificationMethod::SpecificDate, fireTime});
}

int PushNotification::AddNotification(std::string title, std::string message, int secondsDelay) {
  return Register({std::move(title), std::move(message), NotificationMethod::DelayAfterBackground, {}, secondsDelay});
}

void PushNotification::RemoveNotification(int notificationId) {
  const auto found = std::ranges::find(*notifications, notificationId, &GameNotification::Id);
  // An unknown id changes nothing. A notification already handed to the device is not cancelled by
  // this.
  if (found != notifications->end()) notifications->erase(found);
}

void PushNotification::CancelNotification(int id) { Notifications::Ins().Cancel(id); }

void PushNotification::OnFocus(bool focused) {
  // Clearing comes before scheduling, or a second loss of focus, or OnQuit after one, would add
  // everything again. ManualClearNotification turns the clearing off.
  ClearAll();
  if (!focused) Schedule();
}

}  // namespace korvel

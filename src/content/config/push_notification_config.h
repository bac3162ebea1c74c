#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace korvel {

// Two reminders a day, twelve hours apart, each with one of the texts.
struct PushNotificationConfig {
  int hourToPush = 8;
  int days = 7;
  std::vector<std::string> contents;

  FIELDS(PushNotificationConfig, (), hourToPush, days, contents)
};

}  // namespace korvel

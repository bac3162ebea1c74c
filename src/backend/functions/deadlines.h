#pragma once

#include <string>

#include "backend/base/calendar.h"
#include "backend/base/json.h"

namespace backend {

class Database;

// The "syncdate-" functions, for one call: a user's deadlines by id, told as seconds from now.
class Deadlines {
 public:
  enum class Unit { Second, Day, Week, Month };

  // Throws a Refusal unless the request's "key" is the caller.
  Deadlines(Database& database, const Calendar& calendar, const Json& request, std::string_view caller, Timestamp now);

  Json PushMany(Unit unit);
  Json PushOne(Unit unit, std::string_view amountName);
  Json Get();
  Json GetAll();
  Json DeleteAll();

 private:
  double Push(int id, Unit unit, int amount);
  Timestamp After(Unit unit, int amount) const;

  Database& database;
  const Calendar& calendar;
  const Json& request;
  std::string_view account;
  Timestamp now;
};

}  // namespace backend

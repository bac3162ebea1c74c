/*
 * Stores each account's deadlines as points in time and answers with the seconds between `now` and
 * them. The constructor checks the request's key against the caller; each operation then reads its
 * arguments from the same request and works inside one database.Write or Read call. Both pushes go
 * through Push, which takes the due time from After.
 */
#include "backend/functions/deadlines.h"

#include "backend/base/database.h"
#include "backend/base/refusal.h"

namespace backend {
namespace {

// Days, weeks or months; keeps every deadline far inside what a timestamp can hold.
constexpr int kMaxCalendarAmount = 100'000;

}  // namespace

Deadlines::Deadlines(Database& database, const Calendar& calendar, const Json& request, std::string_view caller,
                     Timestamp now)
    : database(database), calendar(calendar), request(request), account(caller), now(now) {
  // The queries below use the caller's id as the account, so the key in the request is only
  // compared.
  if (TextMember(request, "key") != caller) throw Refusal(Status::Forbidden, "The key is not the signed-in user's id");
}

Json Deadlines::PushMany(Unit unit) {
  const Json& ids = ArrayMember(request, "ids");
  const Json& values = ArrayMember(request, "values");
  if (ids.size() != values.size()) throw Refusal("\"ids\" and \"values\" differ in length");
  // Pairs go by index, and one refused pair ends the whole call by exception, with no rows
  // answered.
  return database.Write([&] {
    Json rows = Json::array();
    for (size_t i = 0; i < ids.size(); ++i) {
      const int id = AsInt(ids[i], "ids");
      const double seconds = Push(id, unit, AsInt(values[i], "values"));
      rows.push_back({{"id", id}, {"seconds", seconds}});
    }
    return rows;
  });
}

Json Deadlines::PushOne(Unit unit, std::string_view amountName) {
  const double seconds =
      database.Write([&] { return Push(IntMember(request, "id"), unit, IntMember(request, amountName)); });
  return {{"seconds", seconds}};
}

Json Deadlines::Get() {
  return database.Read([&] {
    Json answer = Json::object();
    Rows rows =
        database.Query("SELECT due FROM deadlines WHERE account = ? AND id = ?", account, IntMember(request, "id"));
    // With no such deadline the answer stays {}, without "seconds".
    if (rows.Next()) answer["seconds"] = SecondsBetween(now, rows.Time(0));
    return answer;
  });
}

// Ids become the member names, as in {"7": 3600.0}; an account without deadlines gets {}.
Json Deadlines::GetAll() {
  return database.Read([&] {
    Json answer = Json::object();
    Rows rows = database.Query("SELECT id, due FROM deadlines WHERE account = ?", account);
    while (rows.Next()) answer[rows.Text(0)] = SecondsBetween(now, rows.Time(1));
    return answer;
  });
}

Json Deadlines::DeleteAll() {
  database.Write([&] { database.Run("DELETE FROM deadlines WHERE account = ?", account); });
  return Json::object();
}

// Opens no write of its own: callers must already be inside database.Write.
double Deadlines::Push(int id, Unit unit, int amount) {
  const Timestamp due = After(unit, amount);
  database.Run("REPLACE INTO deadlines VALUES (?, ?, ?)", account, id, due);
  return SecondsBetween(now, due);
}

// As the game counts when it keeps deadlines itself: calendar units run from today's midnight.
Timestamp Deadlines::After(Unit unit, int amount) const {
  // Needs no check of the amount, since an int of 32 bits holds at most about 68 years of seconds.
  if (unit == Unit::Second) return now + std::chrono::seconds(amount);
  // Checked in the caller's unit, before weeks become days: 2 weeks turn into 14 days, and the
  // largest amount of weeks into 700,000.
  if (amount < -kMaxCalendarAmount || amount > kMaxCalendarAmount) throw Refusal("The deadline is too far away");
  if (unit == Unit::Month) return calendar.MidnightAfter(now, std::chrono::months(amount));
  return calendar.MidnightAfter(
      now, unit == Unit::Week ? std::chrono::days(std::chrono::weeks(amount)) : std::chrono::days(amount));
}

}  // namespace backend

/*
 * Runs a named function for a caller and wraps its outcome in the response envelope. Handle checks
 * the method, parses the body and passes its "data" to Run, which picks the function by path.
 * Opponent searches go to the one OpponentSearch that the service keeps, while each deadline call
 * builds a Deadlines of its own around the request. A path that matches no function ends in
 * RefusePath.
 */
#include "backend/functions/function_service.h"

#include <algorithm>

#include "backend/base/call.h"
#include "backend/functions/deadlines.h"

namespace backend {
namespace {

// A season is a calendar month, and the first was January 2025.
constexpr int kFirstSeasonMonth = 2025 * 12;

// Any "result" but 0 is a failure.
constexpr int kAppleUnavailable = 1;

}  // namespace

FunctionService::FunctionService(Database& database, const Settings& settings)
    : database(database), calendar(settings.timeZone), opponents(database, settings.seed) {}

HttpResponse FunctionService::Handle(const Call& call, std::string_view caller) {
  call.RequireMethod("POST");
  Json request = ParseObject(call.request.body);
  const std::optional<Json> result = Run(call, request["data"], caller);
  // The JSON is turned into a text first, so the client has to parse twice; a search without a
  // match gives null.
  return JsonResponse({{"result", result ? Json(ToText(*result)) : Json()}});
}

std::optional<Json> FunctionService::Run(const Call& call, const Json& data, std::string_view caller) {
  if (call.path == "zarovuvod-findopponent") return opponents.Find(data);
  if (call.path == "arena-get") return ArenaSeason(call.now);
  if (call.path.starts_with("syncdate-")) return RunOnDeadlines(call, data, caller);
  // Only Apple can exchange or revoke its codes, and this back end calls no one.
  if (call.path == "apple-getrefreshtoken" || call.path == "apple-revoketoken")
    return Json{{"result", kAppleUnavailable}};
  call.RefusePath();
}

Json FunctionService::RunOnDeadlines(const Call& call, const Json& data, std::string_view caller) {
  using enum Deadlines::Unit;
  // The constructor refuses a "key" that is not the caller's, before the rest of the path is
  // looked at. The object keeps references to the request data, so it must not outlive this call.
  Deadlines deadlines(database, calendar, data, caller, call.now);
  if (call.path == "syncdate-pushseconds") return deadlines.PushMany(Second);
  if (call.path == "syncdate-pushdays") return deadlines.PushMany(Day);
  if (call.path == "syncdate-pushweek") return deadlines.PushOne(Week, "week");
  if (call.path == "syncdate-pushmonth") return deadlines.PushOne(Month, "month");
  if (call.path == "syncdate-get") return deadlines.Get();
  if (call.path == "syncdate-gets") return deadlines.GetAll();
  if (call.path == "syncdate-delete") return deadlines.DeleteAll();
  call.RefusePath();
}

Json FunctionService::ArenaSeason(Timestamp now) const {
  // January 2025 is month 24300 and gives season 1, March 2025 gives 24302 - 24300 + 1 = 3, and an
  // earlier clock is held at 1.
  return {{"season", std::max(1, calendar.MonthNumber(now) - kFirstSeasonMonth + 1)},
          {"seconds", SecondsBetween(now, calendar.StartOfNextMonth(now))}};
}

}  // namespace backend

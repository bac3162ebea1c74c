#pragma once

#include "backend/base/calendar.h"
#include "backend/functions/opponent_search.h"

namespace backend {

struct Call;

// Callable functions: {"data": ...} in, {"result": ...} out. A result is a text that holds JSON, or null.
class FunctionService {
 public:
  FunctionService(Database& database, const Settings& settings);

  // The call's path is the function's name.
  HttpResponse Handle(const Call& call, std::string_view caller);

 private:
  std::optional<Json> Run(const Call& call, const Json& data, std::string_view caller);
  Json RunOnDeadlines(const Call& call, const Json& data, std::string_view caller);
  Json ArenaSeason(Timestamp now) const;

  Database& database;
  Calendar calendar;
  OpponentSearch opponents;
};

}  // namespace backend

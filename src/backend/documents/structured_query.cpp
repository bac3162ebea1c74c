#include "backend/documents/structured_query.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "backend/base/calendar.h"
#include "backend/base/parse_integer.h"
#include "backend/base/refusal.h"

namespace backend {
namespace {

enum class Comparison { Less, LessOrEqual, Greater, GreaterOrEqual, Equal };

Comparison ComparisonOf(const std::string& op) {
  if (op == "LESS_THAN") return Comparison::Less;
  if (op == "LESS_THAN_OR_EQUAL") return Comparison::LessOrEqual;
  if (op == "GREATER_THAN") return Comparison::Greater;
  if (op == "GREATER_THAN_OR_EQUAL") return Comparison::GreaterOrEqual;
  if (op == "EQUAL") return Comparison::Equal;
  throw Refusal(Status::Unimplemented, fmt::format("The filter \"{}\" is not supported by this server", op));
}

bool Raises(Comparison comparison) {
  return comparison == Comparison::Greater || comparison == Comparison::GreaterOrEqual ||
         comparison == Comparison::Equal;
}

bool Lowers(Comparison comparison) {
  return comparison == Comparison::Less || comparison == Comparison::LessOrEqual || comparison == Comparison::Equal;
}

// Integers and doubles compare as numbers. A long double holds every 64-bit integer exactly.
void Narrow(NumberRange& range, Comparison comparison, long double value, DocumentQuery& query) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (std::isnan(value)) {
    query.matchesNothing = true;
    return;
  }
  if (Raises(comparison)) {
    const long double least = comparison == Comparison::Greater ? std::floor(value) + 1 : std::ceil(value);
    if (least > static_cast<long double>(Limits::max())) query.matchesNothing = true;
    if (least > static_cast<long double>(range.least) && !query.matchesNothing)
      range.least = static_cast<std::int64_t>(least);
  }
  if (Lowers(comparison)) {
    const long double most = comparison == Comparison::Less ? std::ceil(value) - 1 : std::floor(value);
    if (most < static_cast<long double>(Limits::min())) query.matchesNothing = true;
    if (most < static_cast<long double>(range.most) && !query.matchesNothing)
      range.most = static_cast<std::int64_t>(most);
  }
}

void Narrow(TextRange& range, Comparison comparison, const std::string& value) {
  const bool strict = comparison == Comparison::Less || comparison == Comparison::Greater;
  if (Raises(comparison)) {
    if (value > range.least)
      range = {value, strict, std::move(range.most), range.excludesMost};
    else if (value == range.least)
      range.excludesLeast |= strict;
  }
  if (Lowers(comparison)) {
    if (!range.most || value < *range.most) {
      range.most = value;
      range.excludesMost = strict;
    } else if (value == *range.most) {
      range.excludesMost |= strict;
    }
  }
}

std::optional<long double> NumberOf(const Json& value) {
  if (const Json* integer = FindMember(value, "integerValue")) {
    const auto number =
        ParseInteger<std::int64_t>(integer->is_string() ? integer->get<std::string>() : ToText(*integer));
    if (!number) throw Refusal("Malformed \"integerValue\"");
    return *number;
  }
  const Json* real = FindMember(value, "doubleValue");
  if (!real) return std::nullopt;
  if (real->is_number()) return real->get<double>();
  if (*real == "NaN") return std::numeric_limits<long double>::quiet_NaN();
  if (*real == "Infinity" || *real == "-Infinity") return (*real == "Infinity" ? 1 : -1) * HUGE_VALL;
  throw Refusal("Malformed \"doubleValue\"");
}

std::optional<long double> MicrosecondsOf(const Json& value) {
  const std::optional<std::string> text = OptionalTextMember(value, "timestampValue");
  if (!text) return std::nullopt;
  const std::optional<Timestamp> time = ParseTimestamp(*text);
  if (!time) throw Refusal("Malformed \"timestampValue\"");
  return time->time_since_epoch().count();
}

void AddFieldFilter(const Json& filter, DocumentQuery& query) {
  RequireOnly(filter, "fieldFilter", {"field", "op", "value"});
  const std::string field = TextMember(ObjectMember(filter, "field"), "fieldPath");
  const Comparison comparison = ComparisonOf(TextMember(filter, "op"));
  const Json& value = ObjectMember(filter, "value");
  // As elsewhere, a value of another kind matches nothing.
  const auto narrow = [&](auto& range, const std::optional<long double>& number) {
    if (!range) range.emplace();
    if (number) {
      Narrow(*range, comparison, *number, query);
    } else {
      query.matchesNothing = true;
    }
  };
  if (field == "Elo") {
    narrow(query.elo, NumberOf(value));
  } else if (field == "LastEloUpdate") {
    narrow(query.lastEloUpdate, MicrosecondsOf(value));
  } else if (field == "UserId") {
    if (!query.userId) query.userId.emplace();
    const std::optional<std::string> text = OptionalTextMember(value, "stringValue");
    if (text) Narrow(*query.userId, comparison, *text);
    if (!text) query.matchesNothing = true;
  } else {
    throw Refusal(fmt::format("There is no index to filter by \"{}\"", field));
  }
}

constexpr size_t kMaxFilters = 8;

void AddFilter(const Json& filter, DocumentQuery& query) {
  RefuseUnimplemented(filter, {"unaryFilter"});
  RequireOnly(filter, "where", {"fieldFilter", "compositeFilter"});
  if (filter.size() != 1) throw Refusal("A filter must be one \"fieldFilter\" or one \"compositeFilter\"");
  if (const Json* field = FindMember(filter, "fieldFilter")) return AddFieldFilter(*field, query);
  const Json& composite = ObjectMember(filter, "compositeFilter");
  RequireOnly(composite, "compositeFilter", {"op", "filters"});
  const std::string op = TextMember(composite, "op");
  if (op != "AND") throw Refusal(Status::Unimplemented, fmt::format("\"{}\" is not supported by this server", op));
  const Json& filters = ArrayMember(composite, "filters");
  if (filters.size() > kMaxFilters) throw Refusal(fmt::format("A query may have {} filters at most", kMaxFilters));
  for (const Json& inner : filters) {
    if (FindMember(inner, "compositeFilter")) throw Refusal("Filters may not be nested");
    AddFilter(inner, query);
  }
}

std::vector<Ordering> OrderOf(const Json& query) {
  std::vector<Ordering> order;
  for (const Json& entry : ArrayMember(query, "orderBy")) {
    RequireOnly(entry, "orderBy", {"field", "direction"});
    const std::string direction = OptionalTextMember(entry, "direction").value_or("ASCENDING");
    if (direction != "ASCENDING" && direction != "DESCENDING") throw Refusal("Unknown \"direction\"");
    order.push_back({TextMember(ObjectMember(entry, "field"), "fieldPath"), direction == "DESCENDING"});
  }
  return order;
}

// A number, or {"value": number} as some clients wrap it.
int LimitOf(const Json& query) {
  const Json* limit = FindMember(query, "limit");
  if (!limit) return -1;
  const int value = limit->is_object() ? IntMember(*limit, "value") : AsInt(*limit, "limit");
  if (value <= 0) throw Refusal("limit must be a positive number");
  return value;
}

}  // namespace

DocumentQuery ReadStructuredQuery(const Json& query) {
  RefuseUnimplemented(query, {"select", "startAt", "endAt", "offset", "findNearest"});
  RequireOnly(query, "structuredQuery", {"from", "where", "orderBy", "limit"});
  DocumentQuery read{.order = OrderOf(query), .limit = LimitOf(query)};
  if (const Json* where = FindMember(query, "where")) AddFilter(*where, read);
  return read;
}

}  // namespace backend

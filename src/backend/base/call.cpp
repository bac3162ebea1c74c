/*
 * Turns what a service cannot accept, be it a missing field, another method or an unknown path,
 * into a thrown Refusal.
 */
#include "backend/base/call.h"

#include <fmt/format.h>

namespace backend {

std::optional<std::string> Parameters::Find(std::string_view name) const {
  // A repeated name yields its first match in field order.
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::string Parameters::Text(std::string_view name) const {
  // An empty value counts as present; only absence throws.
  if (auto value = Find(name)) return *std::move(value);
  throw Refusal(fmt::format("\"{}\" is missing", name));
}

void Call::RequireMethod(std::string_view method) const {
  if (request.method != method) throw Refusal(Status::WrongMethod, fmt::format("This address takes {}", method));
}

void Call::RefusePath() const { throw Refusal(Status::NotFound, "There is nothing at this address"); }

}  // namespace backend

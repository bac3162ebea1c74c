#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/base/parse_integer.h"
#include "backend/base/refusal.h"
#include "backend/http.h"
#include "backend/settings.h"

namespace backend {

// The named texts of a query or a form. A missing or malformed one throws a Refusal.
class Parameters {
 public:
  explicit Parameters(HttpFields fields) : fields(std::move(fields)) {}

  std::optional<std::string> Find(std::string_view name) const;
  std::string Text(std::string_view name) const;

  template <class Integer>
  Integer Number(std::string_view name) const {
    if (const auto number = ParseInteger<Integer>(Text(name))) return *number;
    throw Refusal('"' + std::string(name) + "\" is not a number in range");
  }

 private:
  HttpFields fields;
};

// A request as one service sees it.
struct Call {
  const HttpRequest& request;
  // Decoded, and without the service's prefix.
  std::string path;
  Parameters query;
  Timestamp now;

  void RequireMethod(std::string_view method) const;
  Parameters Form() const { return Parameters(DecodeForm(request.body)); }
  [[noreturn]] void RefusePath() const;
};

}  // namespace backend

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"

// The server's functions answer with a text that holds JSON.
namespace korvel::ServerAnswer {

// Each of these throws DataError for a result of another shape.
DataTree Parse(const DataTree& result);
DataTree ParseObject(const DataTree& result);
// None when the member is missing. A number may be given as a text.
std::optional<double> Number(const DataTree& object, std::string_view member);

}  // namespace korvel::ServerAnswer

/*
 * Decodes the JSON text in a server function's result and reads optional numbers from it.
 */
#include "playerdata/time/server_answer.h"

namespace korvel::ServerAnswer {

DataTree Parse(const DataTree& result) { return ParseJson(result.AsText()); }

DataTree ParseObject(const DataTree& result) {
  DataTree answer = Parse(result);
  if (!answer.IsMap()) throw DataError("The server's answer is no JSON object");
  return answer;
}

std::optional<double> Number(const DataTree& object, std::string_view member) {
  const DataTree& value = object[member];
  if (value.IsNull()) return std::nullopt;
  // A text member "90" is parsed as JSON first and gives 90, just as a plain 90 does.
  return (value.IsText() ? Parse(value) : value).AsDouble();
}

}  // namespace korvel::ServerAnswer

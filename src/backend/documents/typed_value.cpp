#include "backend/documents/typed_value.h"

#include <fmt/format.h>

#include "backend/base/calendar.h"
#include "backend/base/parse_integer.h"
#include "backend/base/refusal.h"
#include "backend/cipher.h"

namespace backend {
namespace {

Json CheckedValue(const Json& value);

std::optional<Json> CheckedInteger(const Json& content) {
  const auto number = ParseInteger<std::int64_t>(content.is_string() ? content.get<std::string>() : ToText(content));
  return number ? std::optional<Json>(std::to_string(*number)) : std::nullopt;
}

std::optional<Json> CheckedTimestamp(const Json& content) {
  const auto time = ParseTimestamp(AsText(content, "timestampValue"));
  return time ? std::optional<Json>(FormatTimestamp(*time)) : std::nullopt;
}

Json CheckedArray(const Json& content) {
  Json values = Json::array();
  for (const Json& element : ArrayMember(content, "values")) values.push_back(CheckedValue(element));
  return {{"values", std::move(values)}};
}

bool IsDouble(const Json& content) {
  return content.is_number() || content == "NaN" || content == "Infinity" || content == "-Infinity";
}

std::optional<Json> CheckedContent(std::string_view kind, const Json& content) {
  if (kind == "integerValue") return CheckedInteger(content);
  if (kind == "timestampValue") return CheckedTimestamp(content);
  if (kind == "arrayValue" && content.is_object()) return CheckedArray(content);
  if (kind == "mapValue" && content.is_object()) return Json{{"fields", CheckedFields(content)}};
  if (kind == "nullValue") return Json(nullptr);
  const bool sound = (kind == "booleanValue" && content.is_boolean()) ||
                     (kind == "stringValue" && content.is_string()) || (kind == "doubleValue" && IsDouble(content)) ||
                     (kind == "bytesValue" && Base64Decode(AsText(content, kind)));
  return sound ? std::optional<Json>(content) : std::nullopt;
}

Json CheckedValue(const Json& value) {
  if (!value.is_object() || value.size() != 1) throw Refusal("A value must be an object that names one kind");
  const std::string& kind = value.begin().key();
  std::optional<Json> content = CheckedContent(kind, value.front());
  if (!content) throw Refusal(fmt::format("Malformed or unknown value of kind \"{}\"", kind));
  return {{kind, *std::move(content)}};
}

Json PlainValue(const Json& value) {
  const std::string& kind = value.begin().key();
  const Json& content = value.front();
  if (kind == "integerValue") return ParseInteger<std::int64_t>(content.get<std::string>()).value();
  if (kind == "mapValue") return PlainFields(content.at("fields"));
  if (kind != "arrayValue") return content;
  Json elements = Json::array();
  for (const Json& element : content.at("values")) elements.push_back(PlainValue(element));
  return elements;
}

Json MapMembers(const Json& object, Json (*convert)(const Json&)) {
  Json converted = Json::object();
  for (const auto& [name, value] : object.items()) converted[name] = convert(value);
  return converted;
}

}  // namespace

Json CheckedFields(const Json& holder) {
  return FindMember(holder, "fields") ? MapMembers(ObjectMember(holder, "fields"), CheckedValue) : Json::object();
}

Json PlainFields(const Json& fields) { return MapMembers(fields, PlainValue); }

const Json* FindField(const Json& fields, std::string_view name, std::string_view kind) {
  const Json* value = FindMember(fields, name);
  return value ? FindMember(*value, kind) : nullptr;
}

}  // namespace backend

#include "platform/cloud/documents/wire_format.h"

#include <fmt/format.h>

#include <cmath>

#include "backend/http.h"
#include "platform/settings.h"

namespace platform {
namespace {

using engine::DataTree;

DataTree Named(std::string_view name, DataTree content) {
  DataTree map;
  map.Set(name, std::move(content));
  return map;
}

DataTree ConvertItems(const DataTree& list, DataTree (*convert)(const DataTree&)) {
  DataTree converted = DataTree::MakeList();
  for (const DataTree& item : list.Items()) converted.Push(convert(item));
  return converted;
}

DataTree ConvertMembers(const DataTree& map, DataTree (*convert)(const DataTree&)) {
  DataTree converted = DataTree::MakeMap();
  for (const auto& [key, value] : map.Members()) converted.Members().push_back({key, convert(value)});
  return converted;
}

DataTree RealContent(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  return number;
}

DataTree ToTyped(const DataTree& value) {
  switch (value.GetKind()) {
    case DataTree::Kind::Null:
      break;
    case DataTree::Kind::Bool:
      return Named("booleanValue", value);
    case DataTree::Kind::Int:
      return Named("integerValue", std::to_string(value.AsInt64()));
    case DataTree::Kind::Real:
      return Named("doubleValue", RealContent(value.AsDouble()));
    case DataTree::Kind::Text:
      return Named("stringValue", value);
    case DataTree::Kind::Time:
      return Named("timestampValue", value.AsTime().ToIso());
    case DataTree::Kind::List:
      return Named("arrayValue", Named("values", ConvertItems(value, ToTyped)));
    case DataTree::Kind::Map:
      return Named("mapValue", Named("fields", ToTypedFields(value)));
  }
  return Named("nullValue", nullptr);
}

DataTree FromTyped(const DataTree& typed) {
  const auto& [kind, content] = typed.Members().at(0);
  if (kind == "integerValue") return std::stoll(content.AsText());
  if (kind == "doubleValue") return content.IsText() ? std::stod(content.AsText()) : content.AsDouble();
  if (kind == "timestampValue") return content.AsTime();
  if (kind == "arrayValue") return ConvertItems(content["values"], FromTyped);
  if (kind == "mapValue") return FromTypedFields(content["fields"]);
  return kind == "nullValue" ? DataTree() : content;
}

std::string RootName() { return fmt::format("projects/{}/databases/(default)/documents", Settings::Ins().projectId); }

}  // namespace

DataTree ToTypedFields(const DataTree& fields) { return ConvertMembers(fields, ToTyped); }

DataTree FromTypedFields(const DataTree& typed) { return ConvertMembers(typed, FromTyped); }

std::string DocumentName(std::string_view path) { return fmt::format("{}/{}", RootName(), path); }

std::string DocumentsUrl(std::string_view path, std::string_view action) {
  if (path.empty()) return fmt::format("{}/v1/{}{}", Settings::Ins().documentsUrl, RootName(), action);
  return DocumentsUrl(ParentOf(path), fmt::format("/{}{}", backend::PercentEncode(LastStepOf(path)), action));
}

std::string_view ParentOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

std::string_view LastStepOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace platform
